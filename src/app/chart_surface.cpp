#include "app/chart_surface.h"

#include "charts/day_tooltip.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace cyclora::app {

ChartSurface::ChartSurface(engine::RhythmFamily page, const charts::ChartGeometry& geometry,
                           const charts::ChartImages& images, InputSource input, QWidget* parent)
    : QWidget(parent), page_(page), geometry_(geometry), images_(images), input_(std::move(input)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    static const char* const names[] = {"Image1", "Image2", "ImageIC"};
    setObjectName(QLatin1String(names[static_cast<int>(page)]));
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
}

void ChartSurface::mousePressEvent(QMouseEvent* event) {
    Q_EMIT mousePressed(event);
    QWidget::mousePressEvent(event);
}

} // namespace cyclora::app
