/*
 * Loads the HIGH and LOW pictures and the one-, two- and three-diamond pictures at the given pixel
 * ratio. diamonds[n - 1] holds the picture with n diamonds.
 */
#include "charts/chart_images.h"

#include "artwork/artwork.h"

namespace cyclora::charts {

ChartImages loadChartImages(qreal devicePixelRatio) {
    ChartImages images;
    images.high = artwork::highLowImage(true, devicePixelRatio);
    images.low = artwork::highLowImage(false, devicePixelRatio);
    for (int n = 1; n <= 3; ++n)
        images.diamonds[n - 1] = artwork::diamondsImage(n, devicePixelRatio);
    return images;
}

} // namespace cyclora::charts
