/*
 * Draws the pages of a QTabWidget as a grid of tabs, tabsPerRow to a row, in place of the widget's
 * hidden bar, and presents that grid to accessibility. The tab widget keeps the one current index:
 * clicks, arrow keys and accessible presses only call its setCurrentIndex, and its currentChanged
 * signal makes the rows repaint and, while they have focus, announce the new tab. tabRect computes
 * each tab's rectangle on demand from the width and the row height, and painting, hit testing and
 * the accessible tabs all rely on it. A factory installed by the first TabRows gives the widget a
 * tab-list interface whose per-tab children are created on demand, registered, and deleted with
 * the list.
 */
#include "windows/forecast/tab_rows.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>

namespace cyclora::forecast::ui {

namespace {

// One tab of the rows: selected when its page is shown; pressing it shows its page.
class TabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The rows are held through a QPointer, so the tab becomes invalid instead of dangling once
    // the rows widget is deleted; the index is fixed when the tab is created.
    TabAccessible(TabRows* rows, int index) : rows_(rows), index_(index) {}

    // Valid only while the rows still exist and the index is still below the tab count, since tabs
    // can be removed after this interface was made.
    bool isValid() const override { return rows_ && index_ < rows_->tabs().count(); }
    // A tab has no QObject of its own; it is only an area of the rows widget.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return rows_ ? rows_->window()->windowHandle() : nullptr; }
    // The parent is the rows' interface, which the installed factory supplies as a
    // TabRowsAccessible.
    QAccessibleInterface* parent() const override {
        return rows_ ? QAccessible::queryAccessibleInterface(rows_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        // Mnemonic markers are stripped so a screen reader does not read them, for example
        // "&Contents" becomes "Contents".
        if (t == QAccessible::Name)
            return rows_->tabs().tabText(index_).remove(QLatin1Char('&'));
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Accessibility expects screen coordinates, so the tab's top left corner is mapped to global
    // coordinates and the size is kept.
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect local = rows_->tabRect(index_);
        return {rows_->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    // Selection follows the tab widget's current page. Focus also needs the rows widget itself to
    // be focused, because the tabs are never focus stops on their own.
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.selectable = true;
        state.focusable = true;
        const bool current = rows_->tabs().currentIndex() == index_;
        state.selected = current;
        state.focused = current && rows_->hasFocus();
        state.invisible = !rows_->isVisible();
        return state;
    }
    // Only the action interface is offered; any other interface type gets null.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    // Pressing goes through the tab widget, whose currentChanged then repaints the rows and
    // announces the tab.
    void doAction(const QString& name) override {
        if (isValid() && name == pressAction())
            rows_->tabs().setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<TabRows> rows_;
    int index_;
};

class TabRowsAccessible final : public QAccessibleWidget {
public:
    explicit TabRowsAccessible(TabRows* rows) : QAccessibleWidget(rows, QAccessible::PageTabList) {}
    // Every tab interface this list registered is deleted with it; the ids are kept in tabs_ for
    // this.
    ~TabRowsAccessible() override {
        for (const QAccessible::Id id : std::as_const(tabs_))
            QAccessible::deleteAccessibleInterface(id);
    }

    // The widget is always a TabRows, since tabRowsFactory only creates this interface for that
    // class.
    TabRows* rows() const { return static_cast<TabRows*>(widget()); }
    int childCount() const override { return rows()->tabs().count(); }
    // The cache is filled in index order up to the one asked for, so tabs_[i] always holds tab i.
    // For example, asking child(3) first creates tabs 0, 1, 2 and 3. tabs_ is mutable because
    // child is const.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        while (tabs_.size() <= index)
            tabs_.append(QAccessible::registerAccessibleInterface(
                new TabAccessible(rows(), static_cast<int>(tabs_.size()))));
        return QAccessible::accessibleInterface(tabs_[index]);
    }
    // Only interfaces already created can match; any other interface gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < tabs_.size(); ++i)
            if (QAccessible::accessibleInterface(tabs_[i]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point arrives in screen coordinates and is mapped into the rows before hit testing;
        // a point outside every tab gives null.
        const int index = rows()->tabAt(rows()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        // With no current page the index is -1, which child's range check turns into null.
        return rows()->hasFocus() ? child(rows()->tabs().currentIndex()) : nullptr;
    }

private:
    mutable QList<QAccessible::Id> tabs_;
};

// Qt asks every installed factory for each class; answering only for a TabRows widget leaves every
// other object to the remaining factories.
QAccessibleInterface* tabRowsFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(TabRows::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new TabRowsAccessible(static_cast<TabRows*>(object));
    return nullptr;
}

} // namespace

TabRows::TabRows(QTabWidget& tabs, int tabsPerRow, QWidget* parent)
    : QWidget(parent), tabs_(tabs), tabsPerRow_(std::max(1, tabsPerRow)) {
    // A function-local static is initialised once, so the factory is installed by the first
    // TabRows and never again, however many are built.
    static const bool accessible = [] {
        QAccessible::installFactory(tabRowsFactory);
        return true;
    }();
    (void)accessible;
    // Only the bar is hidden; the tab widget still shows the current page, and these rows stand in
    // for the bar.
    tabs_.tabBar()->hide();
    // StrongFocus lets both Tab and a click give the rows focus, which keyPressEvent needs.
    setFocusPolicy(Qt::StrongFocus);
    // currentChanged fires for every source of change, whether a click, a key, an accessible press
    // or other code, so the rows always repaint the selected tab.
    connect(&tabs_, &QTabWidget::currentChanged, this, [this] {
        update();
        announceCurrentTab();
    });
}

void TabRows::announceCurrentTab() {
    // The shown page's tab is the focused one: a screen reader says which page is shown.
    if (!QAccessible::isActive() || !hasFocus() || tabs_.currentIndex() < 0)
        return;
    // Does nothing unless accessibility is active, the rows have focus and a page is current.
    if (QAccessibleInterface* self = QAccessible::queryAccessibleInterface(this)) {
        if (QAccessibleInterface* tab = self->child(tabs_.currentIndex())) {
            QAccessibleEvent focus(tab, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }
}

void TabRows::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Repaints so the focus frame appears on the current tab; focusOutEvent repaints to remove it.
    update();
    // After Qt's own focus event for the rows, which follows this handler.
    QMetaObject::invokeMethod(this, &TabRows::announceCurrentTab, Qt::QueuedConnection);
}

void TabRows::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// Ceiling division: 4 tabs at 2 to a row give (4 + 1) / 2 = 2 rows, 3 tabs give 2, and no tabs
// give 0. tabsPerRow_ is at least 1 from the constructor, so the division never divides by zero.
int TabRows::rows() const { return (tabs_.count() + tabsPerRow_ - 1) / tabsPerRow_; }

// The taller of a text line and the tab widget's icon plus 8 px; for example a 13 px font with 16
// px icons gives 24.
int TabRows::rowHeight() const {
    return std::max(fontMetrics().height(), tabs_.iconSize().height()) + 8;
}

// The width is whatever the widget already has, so a caller sets the width before asking for the
// height, as buildLayout does.
QSize TabRows::sizeHint() const { return {width(), rows() * rowHeight()}; }

// Tabs run row by row. Column edges come from the widget width times the column boundary, so
// neighbouring tabs meet without gaps and the last ends exactly at the width. For example, at
// width 294 with 2 to a row, index 3 is row 1, column 1, spanning x 147 to 294; at width 295 with
// 3 to a row the widths are 98, 98 and 99.
QRect TabRows::tabRect(int index) const {
    if (index < 0 || index >= tabs_.count())
        return {};
    const int row = index / tabsPerRow_;
    const int column = index % tabsPerRow_;
    const int left = width() * column / tabsPerRow_;
    const int right = width() * (column + 1) / tabsPerRow_;
    return {left, row * rowHeight(), right - left, rowHeight()};
}

// Linear search through tabRect; -1 for a point outside every tab, such as the empty cell at the
// end of a short last row.
int TabRows::tabAt(const QPoint& position) const {
    for (int i = 0; i < tabs_.count(); ++i)
        if (tabRect(i).contains(position))
            return i;
    return -1;
}

void TabRows::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    for (int i = 0; i < tabs_.count(); ++i) {
        QStyleOptionTab option;
        option.initFrom(this);
        option.rect = tabRect(i);
        option.text = tabs_.tabText(i);
        option.icon = tabs_.tabIcon(i);
        option.iconSize = tabs_.iconSize();
        option.shape = QTabBar::RoundedNorth;
        // The row is passed to the style, since tabs here are spread over several rows.
        option.row = i / tabsPerRow_;
        const int column = i % tabsPerRow_;
        // Column 0 is Beginning; the last column, or the last tab of a short row, is End; anything
        // else is Middle. With 2 to a row no tab is Middle, and with 1 to a row every tab is
        // Beginning, because column 0 is tested first.
        option.position = column == 0 ? QStyleOptionTab::Beginning
                          : column == tabsPerRow_ - 1 || i == tabs_.count() - 1
                              ? QStyleOptionTab::End
                              : QStyleOptionTab::Middle;
        // initFrom copies the widget's focus state to every tab; it is cleared so the style marks
        // no tab, and the frame below marks only the current one.
        option.state &= ~QStyle::State_HasFocus;
        if (i == tabs_.currentIndex())
            option.state |= QStyle::State_Selected;
        painter.drawControl(QStyle::CE_TabBarTab, option);
        if (i == tabs_.currentIndex() && hasFocus()) {
            QStyleOptionFocusRect frame;
            frame.initFrom(this);
            // The focus frame is inset 3 px inside the current tab.
            frame.rect = option.rect.adjusted(3, 3, -3, -3);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
        }
    }
}

void TabRows::keyPressEvent(QKeyEvent* event) {
    // Left and Right go along all the tabs, Up and Down between the rows, as on one long bar.
    const int count = tabs_.count();
    // Moves that leave the range are dropped without wrapping. With 4 tabs at 2 to a row: Right
    // from 1 goes to 2 on the next row, Up from 3 goes to 1, and Down from 2 would be 4, out of
    // range, so nothing changes. These keys are consumed even when nothing moves, while every
    // other key, Tab included, goes to QWidget.
    const int current = tabs_.currentIndex();
    int next = current;
    switch (event->key()) {
    case Qt::Key_Left: next = current - 1; break;
    case Qt::Key_Right: next = current + 1; break;
    case Qt::Key_Up: next = current - tabsPerRow_; break;
    case Qt::Key_Down: next = current + tabsPerRow_; break;
    case Qt::Key_Home: next = 0; break;
    case Qt::Key_End: next = count - 1; break;
    default: QWidget::keyPressEvent(event); return;
    }
    if (next >= 0 && next < count)
        tabs_.setCurrentIndex(next);
}

void TabRows::mousePressEvent(QMouseEvent* event) {
    // Only a left press on a tab switches the page, but every press still reaches QWidget's
    // handler.
    const int index = tabAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index >= 0)
        tabs_.setCurrentIndex(index);
    QWidget::mousePressEvent(event);
}

} // namespace cyclora::forecast::ui
