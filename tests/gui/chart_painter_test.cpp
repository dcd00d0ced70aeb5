// Chart geometry and sampled pixels of painted pages at the designed surface size.
#include "appearance/chart_attributes.h"
#include "appearance/colour_blind_safe.h"
#include "appearance/colour_contrast.h"
#include "charts/chart_geometry.h"
#include "charts/chart_images.h"
#include "charts/chart_painter.h"
#include "engine/date.h"

#include <QImage>
#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

using namespace cyclora;
using namespace cyclora::charts;

// With 706 pixels across, 32 columns of 22 pixels use 704, and the 2 spare pixels split evenly:
// chartLeft 1 and chartRight 705. bottomLineY is 356 minus the 19-pixel margin, and halfBand is
// (337 - 19) / 2 = 159. The last check truncates 127 × 0.7 = 88.9 to 88.
TEST(ChartGeometry, DesignedSurface) {
    const ChartGeometry g = computeChartGeometry(706, 356, 13);
    EXPECT_EQ(g.columnWidth, 22);
    EXPECT_EQ(g.chartLeft, 1);
    EXPECT_EQ(g.chartRight, 705);
    EXPECT_EQ(g.margin, 19);
    EXPECT_EQ(g.halfBand, 159);
    EXPECT_EQ(g.amplitude, 127);
    EXPECT_EQ(g.dayNumberY, 28);
    EXPECT_EQ(g.topLineY(), 19);
    EXPECT_EQ(g.bottomLineY(), 337);
    EXPECT_EQ(g.monthLabelY(), 3);
    EXPECT_EQ(g.weekdayRowY(), 320);
    EXPECT_EQ(g.legendY, 340);
    EXPECT_EQ(static_cast<int>(g.amplitude * 0.7), 88);
}

TEST(ChartGeometry, WidthNotAMultipleOf32LeavesEqualMargins) {
    // 709 / 32 still gives columns of 22 pixels, leaving 709 - 704 = 5 spare pixels. The odd pixel
    // goes to the right side, so the margins are 2 on the left and 3 on the right.
    const ChartGeometry g = computeChartGeometry(709, 356, 13); // 5 pixels spare
    EXPECT_EQ(g.chartLeft, 2);
    EXPECT_EQ(709 - g.chartRight, 3);
    // Positions outside the chart clamp to the first and last of the 32 columns, so columnAt never
    // returns an index outside 0..31.
    EXPECT_EQ(g.columnAt(-40), 0);
    EXPECT_EQ(g.columnAt(5000), 31);
}

namespace {

// The fixture paints pages onto a 706 × 356 image at the designed geometry, so each test can check
// exact pixels. Tests may replace `attributes` before painting, because paint() passes its address
// to ChartInput.
class ChartPixels : public ::testing::Test {
protected:
    ChartPixels() : attributes(appearance::defaultAttributes()) {}

    // Each call paints onto a fresh image filled with black. Any black pixel found later was
    // therefore either drawn black or left untouched. The font is fixed at 11 pixels so text sizes
    // do not depend on the system font.
    QImage paint(RhythmFamily page, engine::Date calculation, engine::Date birthDate,
                 appearance::ColourScheme scheme = appearance::ColourScheme::Light) {
        QImage image(706, 356, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        // The fourth field is passed as true in every paint of both tests.
        const ChartInput input{calculation, birthDate, &attributes, true, scheme};
        QFont font(QStringLiteral("Sans Serif"));
        font.setPixelSize(11);
        paintChartPage(painter, page, geometry, input, loadChartImages(1.0), font);
        return image;
    }

    const ChartGeometry geometry = computeChartGeometry(706, 356, 13);
    appearance::ChartAttributes attributes;
    const engine::Date birth = *engine::makeDate(1970, 3, 7);
};

QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

} // namespace

TEST_F(ChartPixels, DayBarsHaveTheHeightAndColourOfTheOverallPercent) {
    // Calculation date = birth: column 16 is day 0 (overall 56), column 17 day 1 (67),
    // column 23 day 7 (98), column 15 day -1 (44).
    const QImage image = paint(RhythmFamily::Primary, birth, birth);
    // Heights are measured from midY. A positive height means the bar rises above the zero line.
    const int mid = geometry.midY;
    struct Case {
        int column;
        int height; // above the zero line, negative below
        QColor colour;
    };
    for (const Case& c :
         {Case{16, 10, QColor(0x00, 0x80, 0x00)}, Case{17, 29, QColor(0x00, 0x80, 0x00)},
          Case{23, 84, QColor(0x00, 0xFF, 0x00)}, Case{15, -10, QColor(0x80, 0x00, 0x00)}}) {
        // Sampling 4 pixels into the column keeps clear of the column's left outline and grid
        // line.
        const int x = geometry.columnLeft(c.column) + 4;
        // A rising bar's outline is its top row, at mid - height. The fill is checked 2 rows below
        // that and the background 2 rows above it. For the -10 case the outline is at mid + 9, the
        // fill is sampled at mid + 7 and the outside at mid + 12.
        const int inside = c.height > 0 ? mid - c.height + 2 : mid - c.height - 3;
        const int outside = c.height > 0 ? mid - c.height - 2 : mid - c.height + 2;
        EXPECT_EQ(at(image, x, inside), c.colour) << "column " << c.column;
        EXPECT_EQ(at(image, x, c.height > 0 ? mid - c.height : mid - c.height - 1),
                  QColor(Qt::black))
            << "outline of column " << c.column;
        EXPECT_NE(at(image, x, outside), c.colour) << "column " << c.column;
    }
}

TEST_F(ChartPixels, FrameGridAndSilverMiddleColumn) {
    // The Secondary page is used here. The frame, the grid and the silver calculation column are
    // checked rather than bars.
    const QImage image = paint(RhythmFamily::Secondary, birth, birth);
    EXPECT_EQ(at(image, 0, 0), QColor(Qt::white));
    // The grid line lies on a column's left edge. The same grey must also appear along the top
    // line inside the column.
    EXPECT_EQ(at(image, geometry.columnLeft(3), 60), QColor(0x80, 0x80, 0x80)); // grid line
    EXPECT_EQ(at(image, geometry.columnLeft(3) + 5, geometry.topLineY()), QColor(0x80, 0x80, 0x80));
    // Column 16 is the calculation column, filled silver with a black outline on its left edge.
    // Its neighbour, column 15, keeps a white background at the same height.
    EXPECT_EQ(at(image, geometry.columnLeft(16) + 3, 46), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(at(image, geometry.columnLeft(16), 46), QColor(Qt::black)); // its outline
    EXPECT_EQ(at(image, geometry.columnLeft(15) + 3, 46), QColor(Qt::white));
}

TEST_F(ChartPixels, SundaysAreRed) {
    // 13 Dec 2026 is a Sunday: with the calculation date 13 Dec it stands in column 16.
    const engine::Date sunday = *engine::makeDate(2026, 12, 13);
    const QImage image = paint(RhythmFamily::IChing, sunday, birth);
    // The lambda scans a column from one pixel past its left edge, skipping the grid line, up to
    // the next column's edge. It returns true at the first strongly red pixel, so the exact shade
    // of red does not matter.
    auto hasRed = [&](int column, int top, int bottom) {
        for (int x = geometry.columnLeft(column) + 1; x < geometry.columnLeft(column + 1); ++x)
            for (int y = top; y < bottom; ++y) {
                const QColor c = at(image, x, y);
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                    return true;
            }
        return false;
    };
    const int dayTop = geometry.dayNumberY;
    const int weekdayTop = geometry.weekdayRowY();
    EXPECT_TRUE(hasRed(16, dayTop, dayTop + 13));
    EXPECT_TRUE(hasRed(16, weekdayTop, weekdayTop + 13));
    // Column 9 is 7 days before the calculation column, so it holds the previous Sunday. Column 17
    // is the Monday after and must carry no red day number.
    EXPECT_TRUE(hasRed(9, dayTop, dayTop + 13)); // the Sunday before
    EXPECT_FALSE(hasRed(17, dayTop, dayTop + 13));
}

TEST_F(ChartPixels, CurvesFollowTheWaveFromTheStartOfEachDay) {
    // Half a column after the birth column's left edge Physical stands 17 pixels up.
    const QImage image = paint(RhythmFamily::Primary, birth, birth);
    // columnLeft(16) + 11 is half of a 22-pixel column past the birth column's left edge.
    const int x = geometry.columnLeft(16) + 11;
    EXPECT_EQ(at(image, x, geometry.midY - 17), QColor(0xFF, 0x00, 0x00));
}

TEST_F(ChartPixels, DiamondsMarkPrimaryCriticalDaysOnly) {
    // One diamond per critical rhythm of Physical, Emotional and Intellectual; Intuitive does not
    // count. Counted as separate blue shapes in each column's diamond row.
    const int y = geometry.margin + (geometry.dayNumberY - geometry.margin) / 2 - 1;
    // The lambda counts separate shapes by counting the changes from non-blue to blue while
    // walking across the column. Two diamonds that touched would count as one.
    auto diamondCount = [&](const QImage& image, int column) {
        auto isBlue = [&](int x) {
            for (int dy = 0; dy < 6; ++dy) {
                const QColor c = at(image, x, y + dy);
                if (c.blue() > 150 && c.red() < 120 && c.green() < 160)
                    return true;
            }
            return false;
        };
        int count = 0;
        bool inside = false;
        for (int x = geometry.columnLeft(column) + 1; x < geometry.columnLeft(column + 1); ++x) {
            const bool blue = isBlue(x);
            count += blue && !inside;
            inside = blue;
        }
        return count;
    };
    // Indexed by the expected count. This can only be 0 to 3, since it is the sum of three
    // critical flags.
    int daysWith[4] = {};
    // Three calculation dates, 40 and 300 days after birth, give the 32 columns a spread of days
    // with different numbers of critical rhythms.
    for (const engine::Date calculation : {birth, birth + 40, birth + 300}) {
        const QImage image = paint(RhythmFamily::Primary, calculation, birth);
        for (int column = 0; column < chartColumns; ++column) {
            const engine::DayRecord day =
                engine::computeDayRecord(birth, calculation - calculationColumn + column, false);
            const int expected =
                day.physicalCritical + day.emotionalCritical + day.intellectualCritical;
            EXPECT_EQ(diamondCount(image, column), expected)
                << "day " << calculation - birth << " column " << column;
            ++daysWith[expected];
        }
    }
    // Day 0 has four critical rhythms and shows three; the spans also hold days with none and one.
    EXPECT_EQ(diamondCount(paint(RhythmFamily::Primary, birth, birth), calculationColumn), 3);
    EXPECT_GT(daysWith[0], 0);
    EXPECT_GT(daysWith[1], 0);
}

// Under the colour-blind-safe colours a bad day's bar (below the zero line) is hatched, so good
// and bad days differ without colour; good days' bars and every bar under other colours are plain.
TEST_F(ChartPixels, BadDayBarsAreHatchedUnderTheColourBlindSafeColours) {
    const int mid = geometry.midY;
    // Column 15 is day -1 (overall 44, a bar of 10 below the line), column 23 day 7 (98, 84 up).
    auto backgroundInside = [&](const QImage& image, int column, int top, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = geometry.columnLeft(column) + 2; x < geometry.columnLeft(column + 1) - 1;
                 ++x)
                count += at(image, x, y) == image.pixelColor(0, 0) ? 1 : 0;
        return count;
    };
    for (const auto scheme : {appearance::ColourScheme::Light, appearance::ColourScheme::Dark}) {
        const int s = static_cast<int>(scheme);
        // The attributes are reset on each pass, because the previous pass left the
        // colour-blind-safe set in place.
        attributes = appearance::defaultAttributes();
        QImage image = paint(RhythmFamily::Primary, birth, birth, scheme);
        // Rows mid + 2 to mid + 8 lie inside the 10-pixel bar below the line. A plain fill shows
        // no background there. Hatching lets more than 4 background pixels through.
        EXPECT_EQ(backgroundInside(image, 15, mid + 2, mid + 9), 0) << s;
        attributes = appearance::colourBlindSafeAttributes();
        image = paint(RhythmFamily::Primary, birth, birth, scheme);
        EXPECT_GT(backgroundInside(image, 15, mid + 2, mid + 9), 4) << s;
        // Rows mid - 80 to mid - 61 lie inside the 84-pixel bar of day 7, which must stay solid.
        EXPECT_EQ(backgroundInside(image, 23, mid - 80, mid - 60), 0) << s;
    }
}

TEST_F(ChartPixels, TheDarkSchemeDrawsADarkFrameAndKeepsTheStoredColours) {
    const QImage image = paint(RhythmFamily::Secondary, birth, birth, appearance::ColourScheme::Dark);
    const appearance::ChartColours& dark = appearance::chartColours(appearance::ColourScheme::Dark);
    EXPECT_EQ(at(image, 0, 0), dark.background);
    EXPECT_EQ(at(image, geometry.columnLeft(3), 60), dark.grid);
    EXPECT_EQ(at(image, geometry.columnLeft(16) + 3, 46), dark.todayColumn);
    // Painting with the dark scheme must leave the fixture's attributes equal to the defaults.
    EXPECT_EQ(attributes, appearance::defaultAttributes()); // drawing lifts, never stores
}

TEST_F(ChartPixels, TheScreenDrawsThePixelsOfTheFrameDrawnInOnePass) {
    // On the screen the frame is drawn strip by strip; recorded, as for a printer, in one pass.
    // Played back, the recording must give the very same pixels.
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(11);
    const ChartImages images = loadChartImages(1.0);
    // The sizes are the designed surface, a large one and a very short one (129 pixels high).
    // Every page is painted at each size.
    for (const QSize size : {QSize(706, 356), QSize(1920, 1080), QSize(700, 129)})
        for (const RhythmFamily page :
             {RhythmFamily::Primary, RhythmFamily::Secondary, RhythmFamily::IChing}) {
            const ChartGeometry g = computeChartGeometry(size.width(), size.height(), 13);
            const ChartInput input{*engine::makeDate(2026, 12, 13), birth, &attributes, true,
                                   appearance::ColourScheme::Light};
            QImage direct(size, QImage::Format_RGB32);
            direct.fill(Qt::black);
            {
                QPainter painter(&direct);
                paintChartPage(painter, page, g, input, images, font);
            }
            QPicture recorded;
            {
                QPainter painter(&recorded);
                paintChartPage(painter, page, g, input, images, font);
            }
            QImage played(size, QImage::Format_RGB32);
            played.fill(Qt::black);
            {
                QPainter painter(&played);
                recorded.play(&painter);
            }
            // QImage equality compares every pixel, so any difference between the direct painting
            // and the played-back recording fails the test.
            EXPECT_EQ(direct, played)
                << size.width() << "x" << size.height() << " page " << static_cast<int>(page);
        }
}
