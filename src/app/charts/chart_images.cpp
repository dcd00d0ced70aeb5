/*
 * Builds the chart's pictures for one pixel ratio, and lists the fourteen small weather icons.
 */
#include "app/charts/chart_images.h"

#include "app/resources/artwork.h"

namespace cyclora::app {

QList<QIcon> smallWeatherIcons() {
    QList<QIcon> icons;
    for (int i = 0; i < 14; ++i)
        icons.append(smallWeatherIcon(i));
    return icons;
}

ChartImages loadChartImages(qreal devicePixelRatio) {
    ChartImages images;
    images.high = highLowImage(true, devicePixelRatio);
    images.low = highLowImage(false, devicePixelRatio);
    // diamonds[0] holds the one-diamond picture, diamonds[2] the three-diamond one.
    for (int n = 1; n <= 3; ++n)
        images.diamonds[n - 1] = diamondsImage(n, devicePixelRatio);
    return images;
}

} // namespace cyclora::app
