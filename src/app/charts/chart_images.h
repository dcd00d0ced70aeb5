#pragma once
// The shared pictures of the main window: the SmallWeather icon list and the chart images.
#include "app/charts/chart_painter.h"

#include <QIcon>
#include <QList>

namespace cyclora::app {

// The 14 icons of SmallWeather in their fixed order.
QList<QIcon> smallWeatherIcons();
ChartImages loadChartImages(qreal devicePixelRatio);

} // namespace cyclora::app
