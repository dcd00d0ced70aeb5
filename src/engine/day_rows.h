#pragma once
// The per-rhythm rows of one day as every day view shows them (cyclora-cli day, the day info
// window, the chart tooltip): percent, day of cycle with its period, tide, weather and the
// critical flag. One function builds them, so the views cannot disagree.
#include "engine/rhythms.h"

#include <array>
#include <cstdint>
#include <string>

namespace cyclora::engine {

struct RhythmRow {
    Rhythm rhythm;
    int percent;
    int period;     // 0 for the secondary rhythms
    int dayOfCycle; // meaningful only with a period
    bool critical;

    bool hasCycle() const { return period != 0; }
    // Rising for the secondary rhythms, which have no cycle of their own.
    Tide tide() const { return hasCycle() ? tideOf(dayOfCycle, period) : Tide::Rising; }
    Weather weather() const { return weatherOf(percent); }
    // "12/23"; empty for the secondary rhythms.
    std::string cycleText() const;
};

using RhythmRows = std::array<RhythmRow, rhythmCount>;

// All ten rhythms in rhythm order; the I-Ching rows are meaningful only when the record was
// computed with them. The secondary percents come from secondaryPercents.
RhythmRows rhythmRows(const DayRecord& record, std::int32_t daysLived);

} // namespace cyclora::engine
