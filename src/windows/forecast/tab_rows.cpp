#include "windows/forecast/tab_rows.h"

#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>

namespace cyclora::forecast::ui {

TabRows::TabRows(QTabWidget& tabs, int tabsPerRow, QWidget* parent)
    : QWidget(parent), tabs_(tabs), tabsPerRow_(std::max(1, tabsPerRow)) {
    tabs_.tabBar()->hide();
    connect(&tabs_, &QTabWidget::currentChanged, this, qOverload<>(&QWidget::update));
}

int TabRows::rows() const { return (tabs_.count() + tabsPerRow_ - 1) / tabsPerRow_; }

int TabRows::rowHeight() const {
    return std::max(fontMetrics().height(), tabs_.iconSize().height()) + 8;
}

QSize TabRows::sizeHint() const { return {width(), rows() * rowHeight()}; }

QRect TabRows::tabRect(int index) const {
    if (index < 0 || index >= tabs_.count())
        return {};
    const int row = index / tabsPerRow_;
    const int column = index % tabsPerRow_;
    const int left = width() * column / tabsPerRow_;
    const int right = width() * (column + 1) / tabsPerRow_;
    return {left, row * rowHeight(), right - left, rowHeight()};
}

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
        option.row = i / tabsPerRow_;
        const int column = i % tabsPerRow_;
        option.position = column == 0 ? QStyleOptionTab::Beginning
                          : column == tabsPerRow_ - 1 || i == tabs_.count() - 1
                              ? QStyleOptionTab::End
                              : QStyleOptionTab::Middle;
        option.state &= ~QStyle::State_HasFocus;
        if (i == tabs_.currentIndex())
            option.state |= QStyle::State_Selected;
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }
}

void TabRows::mousePressEvent(QMouseEvent* event) {
    const int index = tabAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index >= 0)
        tabs_.setCurrentIndex(index);
    QWidget::mousePressEvent(event);
}

} // namespace cyclora::forecast::ui
