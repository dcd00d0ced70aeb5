// The curves' points are computed without one sin per pixel column; they must be the very points
// that sin per column gives, so the chart's pixels stay the same.
#include "app/charts/chart_geometry.h"
#include "app/charts/chart_painter.h"
#include "app/charts/wave_heights.h"
#include "appearance/chart_attributes.h"
#include "appearance/rhythm_pen.h"
#include "engine/rhythms.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace cyclora;
using namespace cyclora::app;
using namespace cyclora::engine;

namespace {

// The curve as first written: one sin per pixel column and curve.
int referenceHeight(const ChartGeometry& g, int r, int period, int x) {
    const double u = x - g.chartLeft + r * g.columnWidth;
    return static_cast<int>(g.amplitude *
                            std::sin(u * twoPi / (static_cast<double>(g.columnWidth) * period)));
}

QPolygon referencePoints(const ChartGeometry& g, std::int32_t lived, Rhythm rhythm) {
    const RhythmInfo& info = rhythmTable[rhythm];
    QPolygon points;
    if (info.group == RhythmGroup::Secondary) {
        const int p1 = rhythmTable[info.formedFrom[0]].period;
        const int p2 = rhythmTable[info.formedFrom[1]].period;
        for (int x = g.chartLeft + 1; x <= g.chartRight; ++x)
            points.append(QPoint(x, g.midY - (referenceHeight(g, lived % p1, p1, x) +
                                              referenceHeight(g, lived % p2, p2, x)) / 2));
    } else {
        for (int x = g.chartLeft + 1; x <= g.chartRight; ++x)
            points.append(QPoint(x, g.midY - referenceHeight(g, lived % info.period, info.period, x)));
    }
    return points;
}

} // namespace

TEST(WaveHeights, EqualSinPerColumnForEveryPeriodWidthAmplitudeAndPhase) {
    long compared = 0;
    for (int period : {23, 28, 33, 38, 43, 48, 53})
        for (int width : {1, 3, 22, 60, 120})
            for (int amplitude : {0, 1, 127, 345, 1400})
                for (int r = -(period - 1); r < period; r += 3) {
                    const int firstU = 1 + r * width;
                    std::vector<int> heights(static_cast<std::size_t>(32 * width));
                    waveHeights(amplitude, width, period, firstU, heights);
                    for (std::size_t i = 0; i < heights.size(); ++i) {
                        const int u = firstU + static_cast<int>(i);
                        const int expected = static_cast<int>(
                            amplitude * std::sin(u * twoPi / (static_cast<double>(width) * period)));
                        ASSERT_EQ(heights[i], expected) << "period " << period << " width " << width
                                                        << " amplitude " << amplitude << " u " << u;
                        ++compared;
                    }
                }
    EXPECT_GT(compared, 1000000);
}

TEST(CurvePoints, SameAsSinPerColumnOnEveryPageAndScreenSize) {
    const QSize sizes[] = {{706, 356}, {709, 360}, {1920, 1080}, {3840, 2160}};
    // Before the birth, at it, and long after.
    const std::int32_t lived[] = {-400, -5, 0, 1, 20000, 36524};
    for (const QSize& size : sizes) {
        const ChartGeometry g = computeChartGeometry(size.width(), size.height(), 13);
        for (std::int32_t days : lived)
            for (int r = 0; r < rhythmCount; ++r) {
                const auto rhythm = static_cast<Rhythm>(r);
                ASSERT_EQ(curvePoints(g, days, rhythm), referencePoints(g, days, rhythm))
                    << size.width() << "x" << size.height() << " day " << days << " rhythm " << r;
            }
    }
}

TEST(CurvePoints, DrawnPixelsEqualTheOldDrawing) {
    // Old and new points drawn with every line style and width give the same pixels.
    const ChartGeometry g = computeChartGeometry(1920, 1080, 13);
    for (std::uint8_t style = 0; style < appearance::lineStyleCount; ++style)
        for (int width = 1; width <= 3; ++width) {
            const appearance::ChartAttribute attribute{255, style, width};
            QImage oldImage(1920, 1080, QImage::Format_RGB32);
            QImage newImage(1920, 1080, QImage::Format_RGB32);
            for (QImage* image : {&oldImage, &newImage}) {
                image->fill(Qt::white);
                QPainter p(image);
                p.setPen(appearance::rhythmPen(attribute));
                for (Rhythm rhythm : {Physical, Wisdom, Spiritual})
                    p.drawPolyline(image == &oldImage ? referencePoints(g, 12345, rhythm)
                                                      : curvePoints(g, 12345, rhythm));
            }
            EXPECT_EQ(oldImage, newImage) << "style " << int(style) << " width " << width;
        }
}
