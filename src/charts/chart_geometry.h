#pragma once
// Where everything on a chart page goes, in whole pixels, from the surface size and the height
// of the surface font's text.
namespace cyclora::charts {

inline constexpr int chartColumns = 32;
inline constexpr int calculationColumn = 16;

struct ChartGeometry {
    int surfaceWidth = 0;
    int surfaceHeight = 0;
    int midY = 0;
    int columnWidth = 0;
    int textHeight = 0;
    int margin = 0;
    int halfBand = 0;
    int dayNumberY = 0;
    int amplitude = 0;
    int chartLeft = 0;
    int chartRight = 0;
    int legendX = 0;
    int legendY = 0;

    int topLineY() const { return midY - halfBand; }
    int bottomLineY() const { return midY + halfBand; }
    int monthLabelY() const { return (margin - textHeight) / 2; }
    int weekdayRowY() const;
    int columnLeft(int column) const { return chartLeft + column * columnWidth; }
    // The column under x, limited to 0..31.
    int columnAt(int x) const;
};

ChartGeometry computeChartGeometry(int width, int height, int textHeight);

} // namespace cyclora::charts
