/*
 * Paints one family's example by handing drawExample the widget's size, its family, the attribute
 * set it references and a scheme fetched afresh at every paint.
 */
#include "windows/chart_settings/rhythm_example_view.h"

#include <QPainter>

namespace cyclora::appearance {

RhythmExampleView::RhythmExampleView(RhythmFamily family, const ChartAttributes& attributes,
                                     std::function<ColourScheme()> scheme, QWidget* parent)
    : QWidget(parent), family_(family), attributes_(attributes), scheme_(std::move(scheme)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RhythmExampleView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawExample(painter, size(), family_, attributes_, scheme_());
}

} // namespace cyclora::appearance
