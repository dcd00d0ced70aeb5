/*
 * Derives chart positions from the surface size and text height. computeChartGeometry fills every
 * field once, and the accessors compute further rows and columns from them.
 */
#include "charts/chart_geometry.h"

#include <algorithm>

namespace cyclora::charts {

int ChartGeometry::weekdayRowY() const {
    return static_cast<int>(surfaceHeight - margin - textHeight * 1.25);
}

int ChartGeometry::columnAt(int x) const {
    if (columnWidth <= 0)
        return 0;
    // A negative offset, left of chartLeft, divides to zero or below and clamps to 0. Offsets past
    // the last column clamp to 31.
    return std::clamp((x - chartLeft) / columnWidth, 0, chartColumns - 1);
}

ChartGeometry computeChartGeometry(int width, int height, int textHeight) {
    ChartGeometry g;
    g.surfaceWidth = width;
    g.surfaceHeight = height;
    g.midY = height / 2;
    g.columnWidth = width / chartColumns;
    g.textHeight = textHeight;
    g.margin = static_cast<int>(textHeight * 1.5);
    g.halfBand = (height - 2 * g.margin) / 2;
    g.dayNumberY = static_cast<int>((g.margin + 6) + textHeight * 0.3);
    g.amplitude = static_cast<int>(g.halfBand * 0.8);
    // The width left over after 32 whole columns is split between both sides. Example: width 650
    // gives columnWidth 20, chartLeft 5 and chartRight 645.
    g.chartLeft = (width - chartColumns * g.columnWidth) / 2;
    g.chartRight = g.chartLeft + chartColumns * g.columnWidth;
    g.legendX = g.chartLeft + 5;
    g.legendY = height - textHeight - (g.margin - textHeight) / 2;
    return g;
}

} // namespace cyclora::charts
