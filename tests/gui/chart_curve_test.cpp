// The chart is painted faster than it was first written: curve points without one sin per pixel
// column, a solid curve's straight runs as one segment each, straight lines filled instead of
// stroked. Each must give the very same pixels.
#include "appearance/chart_attributes.h"
#include "appearance/rhythm_pen.h"
#include "charts/chart_geometry.h"
#include "charts/chart_painter.h"
#include "charts/wave_heights.h"
#include "engine/rhythms.h"
#include "platform/gdi_drawing.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace cyclora;
using namespace cyclora::charts;
using namespace cyclora::engine;

namespace {

// The curve as first written: one sin per pixel column and curve.
int referenceHeight(const ChartGeometry& g, int r, int period, int x) {
    // u counts pixels from the chart's left edge, moved r whole columns into the wave. One full
    // wave takes columnWidth * period pixels, e.g. 506 for a width of 22 and a period of 23. The
    // cast truncates toward zero, so heights round toward the middle line.
    const double u = x - g.chartLeft + r * g.columnWidth;
    return static_cast<int>(g.amplitude *
                            std::sin(u * twoPi / (static_cast<double>(g.columnWidth) * period)));
}

// Makes one point per pixel column from chartLeft + 1 to chartRight, with y measured from midY so
// that positive heights go upward. A secondary rhythm is the mean of the two rhythms in
// formedFrom, each with its own phase, and integer division truncates the halved sum toward zero.
// For negative lived, lived % period is negative or zero in C++ (e.g. -5 % 23 is -5), so r can be
// negative.
QPolygon referencePoints(const ChartGeometry& g, std::int32_t lived, Rhythm rhythm) {
    const RhythmInfo& info = rhythmTable[rhythm];
    QPolygon points;
    if (info.family == RhythmFamily::Secondary) {
        const int p1 = rhythmTable[info.formedFrom[0]].period;
        const int p2 = rhythmTable[info.formedFrom[1]].period;
        for (int x = g.chartLeft + 1; x <= g.chartRight; ++x)
            points.append(QPoint(x, g.midY - (referenceHeight(g, lived % p1, p1, x) +
                                              referenceHeight(g, lived % p2, p2, x)) /
                                                 2));
    } else {
        for (int x = g.chartLeft + 1; x <= g.chartRight; ++x)
            points.append(
                QPoint(x, g.midY - referenceHeight(g, lived % info.period, info.period, x)));
    }
    return points;
}

} // namespace

// Requires exact integer equality between waveHeights and one sine per sample, over every
// combination of period, column width, amplitude (0 included) and phase. firstU = 1 + r * width is
// the u of the first column right of chartLeft. r runs from -(period - 1) to period - 1 in steps
// of 3, which covers the negative phases that negative lived days give.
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
                            amplitude *
                            std::sin(u * twoPi / (static_cast<double>(width) * period)));
                        ASSERT_EQ(heights[i], expected) << "period " << period << " width " << width
                                                        << " amplitude " << amplitude << " u " << u;
                        ++compared;
                    }
                }
    // Guards that the loops actually ran: more than a million heights must have been compared.
    EXPECT_GT(compared, 1000000);
}

// curvePoints must equal the reference polygon point for point on four screen sizes, for every
// rhythm, and for days lived before the birth, at it and long after.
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

// Beyond equal points, both point sets are painted on a 1920x1080 image with every line style and
// widths 1 to 3, for three rhythms on day 12345. The two images must match pixel for pixel.
TEST(CurvePoints, DrawnPixelsEqualTheOldDrawing) {
    // Old and new points drawn with every line style and width give the same pixels.
    const ChartGeometry g = computeChartGeometry(1920, 1080, 13);
    for (std::uint8_t style = 0; style < appearance::lineStyleCount; ++style)
        for (int width = 1; width <= 3; ++width) {
            const appearance::ChartAttribute attribute{255, style, width};
            QImage oldImage(1920, 1080, QImage::Format_RGB32);
            QImage newImage(1920, 1080, QImage::Format_RGB32);
            // Both images are painted in one loop with the same pen; only the source of the points
            // differs.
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

// drawCurve must paint exactly what drawPolyline paints for the same points. lived runs from -50
// in steps of 2777 below 25000, giving ten days from -50 to 24943, on two sizes with every style
// and widths 1 to 3.
TEST(ChartCurve, DrawnCurvesEqualTheirPointByPointPolylines) {
    // Every line style and width, on the window's first size and a large one, over days that put
    // the waves at every phase.
    for (const QSize size : {QSize(706, 356), QSize(1920, 1080)}) {
        const ChartGeometry g = computeChartGeometry(size.width(), size.height(), 13);
        for (std::uint8_t style = 0; style < appearance::lineStyleCount; ++style)
            for (int width = 1; width <= 3; ++width) {
                const appearance::ChartAttribute attribute{255, style, width};
                QImage byPoints(size, QImage::Format_RGB32);
                QImage drawn(size, QImage::Format_RGB32);
                for (std::int32_t lived = -50; lived < 25000; lived += 2777) {
                    // One loop paints both images and only the drawing call differs, so any pixel
                    // difference comes from drawCurve.
                    for (QImage* image : {&byPoints, &drawn}) {
                        image->fill(Qt::white);
                        QPainter p(image);
                        p.setPen(appearance::rhythmPen(attribute));
                        for (Rhythm rhythm : {Physical, Intellectual, Wisdom, Spiritual}) {
                            if (image == &byPoints)
                                p.drawPolyline(curvePoints(g, lived, rhythm));
                            else
                                drawCurve(p, curvePoints(g, lived, rhythm));
                        }
                    }
                    ASSERT_EQ(byPoints, drawn) << size.width() << "x" << size.height() << " style "
                                               << int(style) << " width " << width << " day "
                                               << lived;
                }
            }
    }
}

// KeptTexts must draw the same pixels as textOut and report the same width as the font metrics.
// This is checked for four point sizes, bold or not, an opaque or transparent background, and
// three x positions.
TEST(KeptTexts, DrawTheSamePixelsAsTextOutAndMeasureTheSame) {
    QStringList texts{QStringLiteral("Su"), QStringLiteral("Wd"), QStringLiteral("Days lived: 20735")};
    for (int day = 1; day <= 31; ++day)
        texts << QString::number(day);
    for (const int points : {7, 8, 10, 12})
        for (const bool bold : {false, true})
            for (const bool opaque : {true, false}) {
                QFont font(QStringLiteral("Sans Serif"), points);
                font.setBold(bold);
                QImage byTextOut(240, 40, QImage::Format_RGB32);
                QImage kept(240, 40, QImage::Format_RGB32);
                for (const QString& text : texts) {
                    for (QImage* image : {&byTextOut, &kept}) {
                        image->fill(Qt::white);
                        QPainter p(image);
                        p.setFont(font);
                        p.setPen(Qt::red);
                        p.setBackgroundMode(opaque ? Qt::OpaqueMode : Qt::TransparentMode);
                        p.setBackground(QColor(0xc0, 0xc0, 0xc0));
                        // Made after the painter's font, pen and background are set, and made anew
                        // for each image and text.
                        platform::KeptTexts keptTexts(p);
                        for (const int x : {3, 50, 117}) {
                            if (image == &byTextOut)
                                platform::textOut(p, x, 7, text);
                            else
                                keptTexts.textOut(x, 7, text);
                        }
                        if (image == &kept) {
                            // Asked twice with the same text, so a second, kept answer is checked
                            // as well as the first.
                            EXPECT_EQ(keptTexts.width(text), p.fontMetrics().horizontalAdvance(text));
                            EXPECT_EQ(keptTexts.width(text), p.fontMetrics().horizontalAdvance(text))
                                << "kept once, the same again";
                        }
                    }
                    ASSERT_EQ(byTextOut, kept) << points << " pt " << (bold ? "bold " : "")
                                               << (opaque ? "opaque " : "") << text.toStdString();
                }
            }
}

// gdiLine must fill the same pixels as a stroked line whose last point is left out. The lines are
// horizontal or vertical, in both directions and down to one pixel long. They are drawn with pens
// of width 0, 1 and 2, solid and dashed, under an identity, a translating and a 3x scaling
// transform.
TEST(GdiLine, StraightLinesFilledEqualTheStrokedOnes) {
    struct Line {
        int x1, y1, x2, y2;
    };
    const Line lines[] = {{1, 19, 705, 19}, {705, 19, 1, 19}, {23, 337, 23, 19}, {23, 19, 23, 337},
                          {0, 0, 1, 0},     {0, 0, 0, 1},     {5, 200, 45, 200}, {30, 7, 30, 8}};
    const QPen pens[] = {QPen(QColor(0x80, 0x80, 0x80), 1),
                         QPen(Qt::black, 1),
                         QPen(Qt::red, 0),
                         appearance::rhythmPen({0xFF00FF, appearance::Solid, 1}),
                         appearance::rhythmPen({0xFF00FF, appearance::Dash, 1}),
                         appearance::rhythmPen({0x00FF00, appearance::Solid, 2})};
    const QTransform transforms[] = {QTransform(), QTransform::fromTranslate(5, 5),
                                     QTransform::fromScale(3, 3)};
    for (const QTransform& transform : transforms)
        for (const QPen& pen : pens)
            for (const Line& l : lines) {
                QImage stroked(720, 360, QImage::Format_RGB32);
                QImage filled(720, 360, QImage::Format_RGB32);
                for (QImage* image : {&stroked, &filled}) {
                    image->fill(Qt::white);
                    QPainter p(image);
                    p.setTransform(transform);
                    p.setPen(pen);
                    // dx and dy are the sign of each direction (-1, 0 or 1), so the end steps back
                    // one pixel toward the start. For example, {1,19,705,19} is drawn from 1,19 to
                    // 704,19, and {0,0,1,0} as the single point 0,0.
                    if (image == &stroked) {
                        // As first written: the end point left out, the rest stroked.
                        const int dx = (l.x2 > l.x1) - (l.x2 < l.x1);
                        const int dy = (l.y2 > l.y1) - (l.y2 < l.y1);
                        p.drawLine(l.x1, l.y1, l.x2 - dx, l.y2 - dy);
                    } else {
                        platform::gdiLine(p, l.x1, l.y1, l.x2, l.y2);
                    }
                }
                EXPECT_EQ(stroked, filled)
                    << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2 << " pen " << pen.widthF()
                    << " style " << pen.style() << " cap " << pen.capStyle() << " transform "
                    << transform.type();
            }
}

// gdiRectangle must give the same image as drawRect of the reference rectangle. This is checked
// for corners in either order, with filled, empty and translucent brushes, pens of width 0, 1 and
// 2, and a non-integer 2.5 scale.
TEST(GdiRectangle, FilledOutlineEqualsTheDrawnRectangle) {
    struct Rect {
        int x1, y1, x2, y2;
    };
    const Rect rects[] = {{353, 19, 376, 337}, {10, 178, 33, 90},  {10, 178, 33, 266},
                          {10, 178, 33, 177},  {10, 178, 33, 179}, {5, 5, 6, 6},
                          {5, 5, 7, 7},        {40, 40, 41, 60}};
    const QBrush brushes[] = {QBrush(QColor(0xC0, 0xC0, 0xC0)), QBrush(QColor(0x00, 0xFF, 0x00)),
                              QBrush(Qt::NoBrush), QBrush(QColor(0, 0, 255, 100))};
    const QPen pens[] = {QPen(Qt::black, 1), QPen(Qt::black, 0), QPen(Qt::blue, 2)};
    const QTransform transforms[] = {QTransform(), QTransform::fromTranslate(5, 5),
                                     QTransform::fromScale(2.5, 2.5)};
    for (const QTransform& transform : transforms)
        for (const QPen& pen : pens)
            for (const QBrush& brush : brushes)
                for (const Rect& r : rects) {
                    QImage drawn(400, 400, QImage::Format_RGB32);
                    QImage filled(400, 400, QImage::Format_RGB32);
                    for (QImage* image : {&drawn, &filled}) {
                        image->fill(Qt::white);
                        QPainter p(image);
                        p.setTransform(transform);
                        p.setPen(pen);
                        p.setBrush(brush);
                        // The corners are sorted first, and each side is one less than the span.
                        // For example, {353,19,376,337} becomes QRect(353, 19, 22, 317), and
                        // {5,5,6,6} becomes a rectangle of size 0 by 0.
                        if (image == &drawn) {
                            // As first written.
                            const int left = std::min(r.x1, r.x2), right = std::max(r.x1, r.x2);
                            const int top = std::min(r.y1, r.y2), bottom = std::max(r.y1, r.y2);
                            p.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
                        } else {
                            platform::gdiRectangle(p, r.x1, r.y1, r.x2, r.y2);
                        }
                    }
                    EXPECT_EQ(drawn, filled) << r.x1 << "," << r.y1 << " " << r.x2 << "," << r.y2
                                             << " pen " << pen.widthF() << " brush "
                                             << brush.style() << " transform " << transform.type();
                }
}
