/*
 * Shows one day near the session's date as a painted table of one family of rhythms, beside either
 * a written description (primary view) or a landscape picture (the other views). The view buttons,
 * clicks on the table or picture, the day buttons, the mouse wheel and the session's signals all
 * change either view_ or dayOffset_ and then go through showDay. showDay computes the day record,
 * writes new words only when what is shown changed in the primary view, and repaints the table.
 * The table box paints by calling back into paintTable and reads the window's view and dates for
 * its screen-reader table. showColourScheme splits one landscape image into the table's background
 * and the picture.
 */
#include "windows/day_info/day_info_window.h"

#include "artwork/artwork.h"
#include "charts/chart_painter.h"
#include "charts/chart_table.h"
#include "engine/interpretation.h"
#include "platform/qt_dates.h"
#include "platform/qt_font.h"
#include "platform/qt_text.h"
#include "session/session.h"
#include "windows/day_info/day_table_painter.h"
#include "windows/day_info/description_text.h"
#include "windows/desktop/accessible_roles.h"
#include "windows/desktop/accessible_table.h"
#include "windows/place/window_place.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextEdit>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include <functional>

namespace cyclora::dayinfo {

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// The table and the picture beside it are the same size, so two of them fill the window's 594
// width exactly; the 309 height leaves room for the 20-high buttons at y 314, ending at 334 of
// 337.
constexpr int tableWidth = 297;
constexpr int tableHeight = 309;
constexpr int memoTextSize = 11;

// The table's paint box: paints through the window and reports a click. A stop in the Tab order
// that a screen reader reads as a table of the view's rhythms on the day shown; Up and Down go
// from rhythm to rhythm.
class TablePaintBox final : public QWidget {
public:
    TablePaintBox(const DayInfoWindow& window, std::function<void()> clicked, QWidget* parent)
        : QWidget(parent), window_(window), clicked_(std::move(clicked)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
        platform::AccessibleTable table;
        // Without a view there are no rhythms, so the table has no rows.
        table.rowCount = [this] { return static_cast<int>(rhythms().size()); };
        table.columnCount = [] { return 1; };
        table.cellName = [this](int row, int) {
            // The column is computed again on every call; a row past its cells reads as empty.
            const QStringList cells =
                charts::chartTableColumn(*window_.view(), window_.shownDate(), window_.birthDate())
                    .cells;
            return row < cells.size() ? cells[row] : QString();
        };
        table.columnHeader = [this](int) { return charts::dayHeading(window_.shownDate()); };
        table.rowHeader = [this](int row) {
            return platform::toQString(
                engine::rhythmName(rhythms()[static_cast<std::size_t>(row)]));
        };
        // A row kept from a longer view is clamped: row 7 in a view of 5 rhythms reads as row 4.
        table.currentRow = [this] { return std::min(currentRow_, rowCount() - 1); };
        table.currentColumn = [] { return 0; };
        // The whole box is one painted picture, so every cell reports the box's full rectangle.
        table.cellRect = [this](int, int) { return rect(); };
        platform::makeAccessibleTable(*this, std::move(table));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        window_.paintTable(painter);
        // The frame is inset by 2 pixels; the focus-in and focus-out handlers call update so that
        // it appears and goes away.
        if (hasFocus()) {
            QStyleOptionFocusRect frame;
            frame.initFrom(this);
            frame.rect = rect().adjusted(2, 2, -2, -2);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            clicked_();
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Up steps back one row, Down forward one row; any other key gives 0.
        const int step = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
        const int rows = rowCount();
        // Other keys, arrows with modifiers, and a table with no rows go to QWidget, so Tab and
        // the rest keep their usual effect.
        if (step == 0 || event->modifiers() != Qt::NoModifier || rows == 0) {
            QWidget::keyPressEvent(event);
            return;
        }
        // Wraps at both ends: with 5 rows, Down from row 4 gives (4+1+5)%5 = 0 and Up from row 0
        // gives (0-1+5)%5 = 4; adding rows keeps the left side of % from going negative.
        currentRow_ = (std::min(currentRow_, rows - 1) + step + rows) % rows;
        platform::announceCurrentCell(*this);
    }
    void focusInEvent(QFocusEvent* event) override {
        QWidget::focusInEvent(event);
        update();
        platform::announceCurrentCell(*this);
    }
    void focusOutEvent(QFocusEvent* event) override {
        QWidget::focusOutEvent(event);
        update();
    }

private:
    std::span<const engine::Rhythm> rhythms() const {
        if (!window_.view())
            return {};
        return charts::pageRhythms(*window_.view());
    }
    int rowCount() const { return static_cast<int>(rhythms().size()); }

    const DayInfoWindow& window_;
    std::function<void()> clicked_;
    int currentRow_ = 0;
};

// The picture beside the table; a click on it moves to the next view, as on the table.
class ClickablePicture final : public QLabel {
public:
    ClickablePicture(std::function<void()> clicked, QWidget* parent)
        : QLabel(parent), clicked_(std::move(clicked)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            clicked_();
    }

private:
    std::function<void()> clicked_;
};

} // namespace

// A dialog frame that has only a title, a system menu and a close button.
DayInfoWindow::DayInfoWindow(session::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      session_(session) {
    platform::readAsDialog(*this);
    setObjectName(QLatin1String(windowName));
    setWindowTitle(s(" Pulsenta: Day Info"));
    setFixedSize(594, 337);
    // Created once with the main window; closing only hides it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The saved place is restored before any control is built.
    settings::restoreWindowPlace(*this, session_.context().settings, false);

    regularFont_ = platform::fontFromDescription("MS Sans Serif,8,0,0,0,0,0", font());
    boldFont_ = platform::fontFromDescription("MS Sans Serif,8,0,1,0,0,0", font());
    setFont(regularFont_);
    // Starting values of the state that describeDay is given each time it writes a description.
    lastStateKey_ = 0;
    lastVariant_ = 0;

    buildControls();
    showColourScheme();
    // The date, person or colours changed: show it at once while the window is open.
    const auto follow = [this] {
        if (isVisible())
            showDay();
    };
    connect(&session_, &session::Session::dateChanged, this, follow);
    connect(&session_, &session::Session::personChanged, this, follow);
    connect(&session_, &session::Session::attributesChanged, this, follow);
    // Colours are redone even while the window is hidden, since the pixmaps and the palette are
    // kept and would otherwise be shown stale.
    connect(&session_, &session::Session::colourSchemeChanged, this, [this] {
        showColourScheme();
        update();
    });
}

DayInfoWindow::~DayInfoWindow() = default;

// The action's parent is the window; its objectName is the one the button takes over.
QAction* DayInfoWindow::addCommand(const char* name, const char* text, const char* hint,
                                   const QIcon& icon) {
    auto* action = new QAction(icon, s(text), this);
    action->setObjectName(s(name));
    action->setToolTip(s(hint));
    return action;
}

// Every button sits on one row at y 314 and is 20 by 20 pixels. With Tab focus only, a click
// leaves the focus where it was.
QToolButton* DayInfoWindow::addButton(QAction* action, int x) {
    auto* button = new QToolButton(this);
    button->setObjectName(action->objectName());
    button->setDefaultAction(action);
    button->setAccessibleName(action->text());
    button->setAutoRaise(true);
    button->setIconSize(QSize(16, 16));
    button->setGeometry(x, 314, 20, 20);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

void DayInfoWindow::buildControls() {
    // A click on the table, or on the picture beside it, moves on to the next view.
    const auto nextViewOnClick = [this] {
        // With no view yet, I-Ching is taken as the current one, so the first click moves on to
        // primary.
        selectView(nextView(view_.value_or(engine::RhythmFamily::IChing)));
    };
    auto* table = new TablePaintBox(*this, nextViewOnClick, this);
    table->setObjectName(s("Image4"));
    table->setAccessibleName(s("Day table"));
    table->setGeometry(0, 0, tableWidth, tableHeight);
    tablePane_ = table;
    // This later name is the one that stays.
    table->setAccessibleName(s("Rhythms of the day"));

    // The picture and the description take the same place; showDay shows at most one of them.
    familyPicture_ = new ClickablePicture(nextViewOnClick, this);
    familyPicture_->setObjectName(s("Image2"));
    familyPicture_->setAccessibleName(s("Landscape picture"));
    familyPicture_->setGeometry(tableWidth, 0, tableWidth, tableHeight);
    familyPicture_->setScaledContents(true);
    familyPicture_->hide();

    descriptionText_ = new QTextEdit(this);
    descriptionText_->setObjectName(s("Memo"));
    descriptionText_->setAccessibleName(s("Day description"));
    descriptionText_->setGeometry(tableWidth, 0, tableWidth, tableHeight);
    descriptionText_->setReadOnly(true);
    descriptionText_->setFrameShape(QFrame::NoFrame);
    descriptionText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    descriptionText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A stop in the Tab order whose lines the arrow keys read; the caret shows only with the focus.
    descriptionText_->setCursorWidth(0);
    descriptionText_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                              Qt::TextSelectableByKeyboard);
    descriptionText_->setTabChangesFocus(true);
    // The filter gives the caret a width of 1 on focus in and 0 on focus out.
    descriptionText_->installEventFilter(this);
    QFont memoFont = regularFont_;
    memoFont.setPointSize(memoTextSize);
    descriptionText_->document()->setDefaultFont(memoFont);

    viewGroup_ = new QActionGroup(this);
    viewGroup_->setExclusive(true);
    struct ViewRow {
        const char* name;
        const char* text;
        const char* hint;
        engine::RhythmFamily view;
    };
    // The family's number goes into each action's data, which is how selectView finds the action
    // to check.
    const ViewRow views[] = {
        {primaryCommandName, "Primary rhythms", "Primary rhythms info (Alt + 1)",
         engine::RhythmFamily::Primary},
        {secondaryCommandName, "Secondary rhythms", "Secondary rhythms info (Alt + 2)",
         engine::RhythmFamily::Secondary},
        {iChingCommandName, "I-Ching rhythms", "I-Ching rhythms info (Alt + 3)",
         engine::RhythmFamily::IChing},
    };
    // The view buttons sit at x 32, 56 and 80, 24 pixels apart.
    int x = 32;
    for (const ViewRow& row : views) {
        QAction* action = addCommand(row.name, row.text, row.hint,
                                     artwork::pageTabIcon(static_cast<int>(row.view)));
        action->setCheckable(true);
        action->setData(static_cast<int>(row.view));
        viewGroup_->addAction(action);
        // One of three views: radio buttons to a screen reader, as to the eye.
        QToolButton* button = addButton(action, x);
        button->setAutoExclusive(true);
        platform::readAsRadioButton(*button);
        x += 24;
        const engine::RhythmFamily view = row.view;
        connect(action, &QAction::triggered, this, [this, view] { selectView(view); });
    }
    // Primary is checked at the start, while view_ stays empty until the window is first
    // activated.
    viewGroup_->actions().constFirst()->setChecked(true);

    QAction* previous = addCommand(previousCommandName, "Previous day", "Previous day (Left)",
                                   artwork::stepIcon(false));
    QAction* next =
        addCommand(nextCommandName, "Next day", "Next day (Right)", artwork::stepIcon(true));
    QAction* help =
        addCommand("HelpBtn", "Help", "Help (F1)", artwork::toolbarIcon(artwork::TbHelp));
    QAction* exit = addCommand("ExitBtn", "Close Day Info", "Close Day Info (ESC)",
                               artwork::toolbarIcon(artwork::TbClose));
    addButton(previous, 463);
    addButton(next, 487);
    addButton(help, 542);
    closeButton_ = addButton(exit, 567);
    connect(previous, &QAction::triggered, this, [this] { stepDays(-1); });
    connect(next, &QAction::triggered, this, [this] { stepDays(1); });
    connect(help, &QAction::triggered, this,
            [this] { Q_EMIT helpRequested(help::HelpTopic::DayInfo); });
    // Closing only hides the window and lets closeEvent store its place.
    connect(exit, &QAction::triggered, this, &QWidget::close);
}

engine::Date DayInfoWindow::birthDate() const { return session_.birthDate(); }

engine::Date DayInfoWindow::shownDate() const {
    // Offset 0 gives the calculation serial minus 16, and offset 16 gives the calculation serial
    // itself; the day buttons and the wheel move dayOffset_ by whole days.
    return session_.calculationSerial() - 16 + dayOffset_;
}

// Activating the window sets off onActivated through changeEvent; showDay is then called here so
// that a new offset shows even when the view stays the same.
void DayInfoWindow::showDayOffset(int dayOffset) {
    dayOffset_ = dayOffset;
    show();
    raise();
    activateWindow();
    showDay();
    closeButton_->setFocus();
}

void DayInfoWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Only activation changes count, and only those that leave the window active.
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        onActivated();
}

// Coming back to the window shows the main window's page; the words stay unless what the table
// shows changes with it.
void DayInfoWindow::onActivated() { selectView(session_.page()); }

void DayInfoWindow::selectView(engine::RhythmFamily view) {
    // The matching action is checked even when the view is unchanged, so the buttons always follow
    // the page.
    for (QAction* action : viewGroup_->actions())
        if (action->data().toInt() == static_cast<int>(view))
            action->setChecked(true);
    // The same view returns early, so returning to the window keeps the words already written.
    if (view == view_)
        return;
    view_ = view;
    showDay();
}

void DayInfoWindow::stepDays(int days) {
    dayOffset_ += days;
    showDay();
}

void DayInfoWindow::showDay() {
    setWindowTitle(s(" Pulsenta: Day Info"));
    // With no view both comparisons are false, so the description and the picture are both hidden.
    const bool primary = view_ == engine::RhythmFamily::Primary;
    descriptionText_->setVisible(primary);
    familyPicture_->setVisible(view_.has_value() && !primary);

    const Shown now{view_, shownDate(), session_.birthDate(), session_.personName()};
    // The record is computed again on every call; only the I-Ching view asks for its extra part.
    dayRecord_ =
        engine::computeDayRecord(now.birth, now.date, view_ == engine::RhythmFamily::IChing);
    // New words are written only in the primary view and only when the view, day, birth date or
    // name changed; a repeated call, for example after a change of attributes alone, keeps the
    // words already drawn.
    if (!(now == shown_) && primary)
        describe();
    const bool moved = !(now == shown_);
    shown_ = now;
    tablePane_->update();
    // A screen reader hears the new values only when something shown changed.
    if (moved)
        platform::announceNewValues(*tablePane_);
}

void DayInfoWindow::describe() {
    const auto entries =
        engine::describeDay(dayRecord_, lastStateKey_, lastVariant_, session_.context().random);
    writeDescription(*descriptionText_->document(), entries, memoTextSize);
    // A new description is read from the top: the cursor and the scroll bar both go back to the
    // start.
    descriptionText_->moveCursor(QTextCursor::Start);
    descriptionText_->verticalScrollBar()->setValue(0);
}

void DayInfoWindow::showColourScheme() {
    const bool dark = session_.colourScheme() == appearance::ColourScheme::Dark;
    // One image twice the table's width is made, so the table's background and the picture join
    // up.
    const QPixmap landscape =
        artwork::landscapeImage(QSize(2 * tableWidth, tableHeight), devicePixelRatioF(), dark);
    const qreal dpr = landscape.devicePixelRatio();
    const int half = landscape.width() / 2;
    tableBackground_ = landscape.copy(0, 0, half, landscape.height());
    // Each half is given the source's pixel ratio so it draws at the same logical size.
    tableBackground_.setDevicePixelRatio(dpr);
    QPixmap right = landscape.copy(half, 0, landscape.width() - half, landscape.height());
    right.setDevicePixelRatio(dpr);
    familyPicture_->setPixmap(right);

    // The description reads as on paper when light, in the windows' own colours when dark.
    QPalette paper;
    // When dark, the palette stays as default-constructed.
    if (!dark) {
        paper = descriptionText_->palette();
        paper.setColor(QPalette::Base, Qt::white);
        paper.setColor(QPalette::Text, Qt::black);
    }
    descriptionText_->setPalette(paper);
}

void DayInfoWindow::paintTable(QPainter& painter) const {
    // Everything is read fresh from the session on each paint, not taken from shown_.
    DayTableInput input;
    input.view = view_;
    input.shownDate = shownDate();
    input.birthDate = session_.birthDate();
    input.personName = session_.personName();
    input.attributes = &session_.chartAttributes();
    input.smallWeather = &artwork::smallWeatherIcons();
    input.regularFont = regularFont_;
    input.boldFont = boldFont_;
    input.background = tableBackground_;
    input.scheme = session_.colourScheme();
    paintDayTable(painter, tablePane_->size(), input);
}

void DayInfoWindow::closeEvent(QCloseEvent* event) {
    settings::storeWindowPlace(*this, session_.context().settings, false);
    QWidget::closeEvent(event);
}

void DayInfoWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The wheel rule looks at every wheel turn over the window, whichever control is under it.
    if (!wheelWatched_ && windowHandle()) {
        windowHandle()->installEventFilter(this);
        wheelWatched_ = true;
    }
}

bool DayInfoWindow::eventFilter(QObject* watched, QEvent* event) {
    // The description's focus changes only set the caret's width and are still passed on.
    if (watched == descriptionText_ &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        descriptionText_->setCursorWidth(event->type() == QEvent::FocusIn ? 1 : 0);
    if (event->type() == QEvent::Wheel && watched == windowHandle()) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // A wheel turn that handleWheel takes is consumed here, before any control under the
        // pointer sees it.
        if (handleWheel(wheel->globalPosition().toPoint(), wheel->angleDelta().y()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool DayInfoWindow::handleWheel(const QPoint& global, int angleDelta) {
    // Wheel turns go unused while another window is active or when there is no vertical turn.
    if (!isActiveWindow() || angleDelta == 0)
        return false;
    // Over the window's height, both ends included, and over the table's width from the left edge.
    const QRect frame = frameGeometry();
    if (global.y() < frame.top() || global.y() > frame.top() + frame.height())
        return false;
    // Only turns over the table's half count, counted from the window frame's left edge; the right
    // edge is excluded.
    if (global.x() < frame.left() || global.x() >= frame.left() + tablePane_->width())
        return false;
    // A wheel notch is 120; touchpads send smaller steps, which add up to a day.
    wheelDelta_ += angleDelta;
    // Turns add up across calls: three steps of 40 make one day forward, 360 makes three, and -250
    // goes two days back and keeps -10.
    while (wheelDelta_ >= 120) {
        wheelDelta_ -= 120;
        stepDays(1);
    }
    while (wheelDelta_ <= -120) {
        wheelDelta_ += 120;
        stepDays(-1);
    }
    // Every turn inside the area is consumed, even one too small yet to move a day.
    return true;
}

} // namespace cyclora::dayinfo
