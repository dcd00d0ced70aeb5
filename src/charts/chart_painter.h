#pragma once
// Paints one chart page onto any QPainter: the screen, saved pictures, the clipboard, printing
// and tests all go through here. Values come from the engine; nothing is cached.
#include "appearance/chart_attributes.h"
#include "appearance/colour_scheme.h"
#include "charts/chart_geometry.h"
#include "engine/date.h"
#include "engine/rhythms.h"

#include <QFont>
#include <QPixmap>
#include <QPolygon>

#include <array>
#include <span>

class QPainter;

namespace cyclora::charts {

using engine::RhythmFamily;

// The small pictures a page draws: HIGH and LOW, and one to three diamonds.
struct ChartImages {
    QPixmap high;
    QPixmap low;
    std::array<QPixmap, 3> diamonds;
};

struct ChartInput {
    engine::Date calculationDate = 0;
    engine::Date birthDate = 0;
    const appearance::ChartAttributes* attributes = nullptr;
    bool dayBars = true; // the primary page's bars of the overall percent and critical marks
    // The screen follows the user's scheme; pictures for paper stay light.
    appearance::ColourScheme scheme = appearance::ColourScheme::Light;
};

// The points of a rhythm's curve, from chartLeft + 1 to chartRight: at the left edge of each column
// the wave stands at the start of that column's day (a secondary curve halves the sum of its two
// primary waves). `startLived` is the day count at the first column.
QPolygon curvePoints(const ChartGeometry& geometry, std::int32_t startLived, engine::Rhythm rhythm);
// Draws a curve's points with the painter's pen. A solid line's runs of equal steps (a curve has a
// point in every pixel column) go as one segment each: Qt draws the same pixels at half the cost.
// A dashed line goes point by point, as its pattern would shift.
void drawCurve(QPainter& painter, const QPolygon& points);

// The rhythms a page draws, in rhythm order.
std::span<const engine::Rhythm> pageRhythms(RhythmFamily page);

void paintChartPage(QPainter& painter, RhythmFamily page, const ChartGeometry& geometry,
                    const ChartInput& input, const ChartImages& images, const QFont& font);

} // namespace cyclora::charts
