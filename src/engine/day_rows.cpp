/*
 * Fills one RhythmRow per rhythm from a day record. Wisdom, Mastery and Passion take their
 * percents from secondaryPercents and every other rhythm from the record itself. The day of cycle
 * is computed only where the rhythm table gives a period.
 */
#include "engine/day_rows.h"

namespace cyclora::engine {

std::string RhythmRow::cycleText() const {
    if (!hasCycle())
        return {};
    // For example, day 12 of a 23-day period gives "12/23".
    return std::to_string(dayOfCycle) + "/" + std::to_string(period);
}

RhythmRows rhythmRows(const DayRecord& record, std::int32_t daysLived) {
    const SecondaryPercents secondary = secondaryPercents(record);
    RhythmRows rows{};
    for (int i = 0; i < rhythmCount; ++i) {
        const auto rhythm = static_cast<Rhythm>(i);
        const int period = rhythmTable[i].period;
        int percent = 0;
        switch (rhythm) {
        case Wisdom: percent = secondary.wisdom; break;
        case Mastery: percent = secondary.mastery; break;
        case Passion: percent = secondary.passion; break;
        // Every rhythm but the three secondary ones, the I-Ching rows included, reads its percent
        // straight from the record.
        default: percent = record.percent(rhythm); break;
        }
        // A zero period skips dayOfCycle and stores 0, so no cycle arithmetic runs with a zero
        // divisor.
        rows[i] = {rhythm, percent, period, period ? dayOfCycle(daysLived, period) : 0,
                   record.critical(rhythm)};
    }
    return rows;
}

} // namespace cyclora::engine
