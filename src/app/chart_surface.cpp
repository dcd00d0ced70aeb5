#include "app/chart_surface.h"

#include "charts/chart_table.h"
#include "platform/qt_text.h"
#include "windows/desktop/accessible_table.h"

#include "charts/day_tooltip.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>

namespace cyclora::app {

ChartSurface::ChartSurface(engine::RhythmFamily page, const charts::ChartGeometry& geometry,
                           const charts::ChartImages& images, InputSource input, QWidget* parent)
    : QWidget(parent), page_(page), geometry_(geometry), images_(images), input_(std::move(input)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    static const char* const names[] = {"Image1", "Image2", "ImageIC"};
    setObjectName(QLatin1String(names[static_cast<int>(page)]));
    // A stop of its own in the Tab order: the keyboard's way to the chart's values.
    setFocusPolicy(Qt::StrongFocus);
    // To a screen reader a table: a row per rhythm drawn, a column per day shown, the calculation
    // date's cell in the chosen rhythm's row the current one.
    const auto day = [this](int column) {
        return input_().calculationDate - charts::calculationColumn + column;
    };
    platform::AccessibleTable table;
    table.rowCount = [this] { return static_cast<int>(charts::pageRhythms(page_).size()); };
    table.columnCount = [] { return charts::chartColumns; };
    table.cellName = [this, day](int row, int column) {
        const QStringList cells =
            charts::chartTableColumn(page_, day(column), input_().birthDate).cells;
        return row < cells.size() ? cells[row] : QString();
    };
    table.columnHeader = [day](int column) { return charts::dayHeading(day(column)); };
    table.rowHeader = [this](int row) {
        return platform::toQString(
            engine::rhythmName(charts::pageRhythms(page_)[static_cast<std::size_t>(row)]));
    };
    table.currentRow = [this] { return currentRow_; };
    table.currentColumn = [] { return charts::calculationColumn; };
    table.cellRect = [this](int, int column) {
        return QRect(geometry_.columnLeft(column), 0, geometry_.columnWidth, height());
    };
    platform::makeAccessibleTable(*this, std::move(table));
}

void ChartSurface::announceDay() { platform::announceNewValues(*this); }

void ChartSurface::keyPressEvent(QKeyEvent* event) {
    // Shift+F10 and the menu key open the chart menu at the calculation date, as a right-click
    // there does.
    if ((event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) ||
        event->key() == Qt::Key_Menu) {
        const int column = charts::calculationColumn;
        Q_EMIT customContextMenuRequested(
            QPoint(geometry_.columnLeft(column) + geometry_.columnWidth / 2, height() / 2));
        return;
    }
    const int rows = static_cast<int>(charts::pageRhythms(page_).size());
    const int step = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
    if (step == 0 || event->modifiers() != Qt::NoModifier || rows == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    currentRow_ = (currentRow_ + step + rows) % rows;
    platform::announceCurrentCell(*this);
}

void ChartSurface::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    platform::announceCurrentCell(*this);
}

void ChartSurface::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void ChartSurface::paintOn(QPainter& painter) const {
    const charts::ChartInput input = input_();
    if (input.attributes)
        charts::paintChartPage(painter, page_, geometry_, input, images_, font());
}

bool ChartSurface::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // Over a day column: that day's values; elsewhere no tip.
    const auto* help = static_cast<QHelpEvent*>(event);
    const int x = help->pos().x();
    const charts::ChartInput input = input_();
    if (geometry_.columnWidth > 0 && x >= geometry_.chartLeft && x < geometry_.chartRight) {
        const int column = geometry_.columnAt(x);
        const engine::Date day = input.calculationDate - charts::calculationColumn + column;
        // The tip goes when the pointer leaves the column, so the next column gets its own.
        const QRect columnArea(geometry_.columnLeft(column), 0, geometry_.columnWidth, height());
        QToolTip::showText(help->globalPos(), charts::dayToolTip(page_, day, input.birthDate), this,
                           columnArea);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void ChartSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The page fills its own area; only a surface larger than the geometry needs more.
    const charts::ChartInput input = input_();
    if (!input.attributes || size() != QSize(geometry_.surfaceWidth, geometry_.surfaceHeight))
        painter.fillRect(rect(), appearance::chartColours(input.scheme).background);
    paintOn(painter);
    // The focus frames the calculation date's column, whose values the keyboard reaches.
    if (hasFocus() && geometry_.columnWidth > 0) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = QRect(geometry_.columnLeft(charts::calculationColumn), 1,
                           geometry_.columnWidth, height() - 2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
}

void ChartSurface::mousePressEvent(QMouseEvent* event) {
    Q_EMIT mousePressed(event);
    QWidget::mousePressEvent(event);
}

} // namespace cyclora::app
