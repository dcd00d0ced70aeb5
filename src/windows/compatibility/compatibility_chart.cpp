/*
 * Draws the first person's chart page through the shared chart painter with every curve forced
 * solid. It then overlays the second person's curves of the same page, dashed, in each rhythm's
 * colour and width. The widget loads its images once, recomputes the chart geometry on each resize
 * and asks its input source afresh at every paint.
 */
#include "windows/compatibility/compatibility_chart.h"

#include "appearance/rhythm_pen.h"
#include "charts/chart_images.h"

#include <QPainter>

namespace cyclora::compatibility {

QPen personPen(const appearance::ChartAttribute& attribute, bool second,
               appearance::ColourScheme scheme) {
    // Copied so the stored style stays untouched; only the pen shown here is solid.
    appearance::ChartAttribute shown = attribute;
    shown.style = appearance::Solid; // the line style tells the two persons apart here
    QPen pen = appearance::rhythmPen(shown, scheme);
    if (second)
        pen.setDashPattern({4.0, 3.0}); // in pen widths: clearly broken even at width 1
    return pen;
}

void paintCompatibilityChart(QPainter& painter, const charts::ChartGeometry& geometry,
                             const CompatibilityChartInput& input, const charts::ChartImages& images,
                             const QFont& font) {
    // Without attributes nothing is drawn; paintEvent has already filled the background.
    if (!input.attributes)
        return;
    // The page painter uses the styles in the set, so a copy with every style Solid keeps dashes
    // for the second person only.
    appearance::ChartAttributes solid = *input.attributes;
    for (appearance::ChartAttribute& attribute : solid)
        attribute.style = appearance::Solid;
    // The page of the first person as the main window draws it, without the bars of one
    // person's day.
    charts::ChartInput first{input.calculationDate, input.firstBirth, &solid, false, input.scheme};
    charts::paintChartPage(painter, input.page, geometry, first, images, font);
    if (!input.secondBirth)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // Days the second person had lived at the calculation date minus calculationColumn; this is
    // the count curvePoints starts that person's curves from.
    const std::int32_t startLived = engine::daysLived(
        *input.secondBirth, input.calculationDate - charts::calculationColumn);
    for (engine::Rhythm rhythm : charts::pageRhythms(input.page)) {
        // The original attributes are passed, because personPen sets the style itself.
        painter.setPen(personPen((*input.attributes)[rhythm], true, input.scheme));
        charts::drawCurve(painter, charts::curvePoints(geometry, startLived, rhythm));
    }
    painter.restore();
}

CompatibilityChart::CompatibilityChart(InputSource input, QWidget* parent)
    : QWidget(parent), input_(std::move(input)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    images_ = charts::loadChartImages(devicePixelRatioF());
}

void CompatibilityChart::paintOn(QPainter& painter) const {
    paintCompatibilityChart(painter, geometry_, input_(), images_, font());
}

void CompatibilityChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), appearance::chartColours(input_().scheme).background);
    paintOn(painter);
}

void CompatibilityChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    geometry_ = charts::computeChartGeometry(width(), height(), fontMetrics().height());
}

} // namespace cyclora::compatibility
