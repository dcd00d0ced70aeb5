#pragma once
// The chart's own pictures, rendered for the screen's pixel ratio.
#include "charts/chart_painter.h"

namespace cyclora::charts {

ChartImages loadChartImages(qreal devicePixelRatio);

} // namespace cyclora::charts
