#pragma once
// Paints one chart page onto any QPainter: the screen, saved pictures, the clipboard, printing
// and tests all go through here. Values come from the engine; nothing is cached.
#include "app/charts/chart_geometry.h"
#include "appearance/chart_attributes.h"
#include "engine/date.h"
#include "engine/rhythms.h"
#include "shared_state/chart_page.h"

#include <QFont>
#include <QPixmap>

#include <array>
#include <span>

class QPainter;

namespace cyclora::app {

using shared::ChartPage;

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
};

// The rhythms a page draws, in rhythm order.
std::span<const engine::Rhythm> pageRhythms(ChartPage page);

void paintChartPage(QPainter& painter, ChartPage page, const ChartGeometry& geometry,
                    const ChartInput& input, const ChartImages& images, const QFont& font);

} // namespace cyclora::app
