#pragma once
// The chart's own pictures, rendered for the screen's pixel ratio.
#include "app/charts/chart_painter.h"

namespace cyclora::app {

ChartImages loadChartImages(qreal devicePixelRatio);

} // namespace cyclora::app
