#include "windows/chart_settings/rhythm_example_view.h"

#include <QPainter>

namespace cyclora::appearance {

RhythmExampleView::RhythmExampleView(RhythmFamily family, const ChartAttributes& attributes,
                                     QWidget* parent)
    : QWidget(parent), family_(family), attributes_(attributes) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RhythmExampleView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawExample(painter, size(), family_, attributes_);
}

} // namespace cyclora::appearance
