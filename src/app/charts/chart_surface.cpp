/*
 * Paints one chart page as a widget. Each paint asks the input source for the current input and
 * hands it to paintChartPage. Geometry and images are held by reference, so their owner must
 * outlive the surface.
 */
#include "app/charts/chart_surface.h"

#include <QMouseEvent>
#include <QPainter>

namespace cyclora::app {

ChartSurface::ChartSurface(ChartPage page, const ChartGeometry& geometry,
                           const ChartImages& images, InputSource input, QWidget* parent)
    : QWidget(parent), page_(page), geometry_(geometry), images_(images), input_(std::move(input)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    static const char* const names[] = {"Image1", "Image2", "ImageIC"};
    // The page's enum value indexes the names array, so it must be 0, 1 or 2.
    setObjectName(QLatin1String(names[static_cast<int>(page)]));
}

void ChartSurface::paintOn(QPainter& painter) const {
    const ChartInput input = input_();
    // Without attributes nothing is painted; paintEvent then leaves the white fill.
    if (input.attributes)
        paintChartPage(painter, page_, geometry_, input, images_, font());
}

void ChartSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The page fills its own area; only a surface larger than the geometry needs more.
    if (!input_().attributes || size() != QSize(geometry_.surfaceWidth, geometry_.surfaceHeight))
        painter.fillRect(rect(), Qt::white);
    paintOn(painter);
}

void ChartSurface::mousePressEvent(QMouseEvent* event) {
    // Listeners get the press before QWidget's own handling.
    Q_EMIT mousePressed(event);
    QWidget::mousePressEvent(event);
}

} // namespace cyclora::app
