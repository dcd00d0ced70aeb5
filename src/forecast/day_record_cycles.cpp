#include "forecast/day_record_cycles.h"

namespace cyclora::forecast {

using engine::DayRecord;
using engine::Rhythm;
using engine::rhythmTable;

DayRecordCycles::DayRecordCycles() {
    for (Rhythm rhythm : engine::primaryRhythms) {
        const int period = rhythmTable[rhythm].period;
        std::vector<Residue>& table = residues_[rhythm];
        table.reserve(static_cast<std::size_t>(2 * period - 1));
        for (int r = 1 - period; r < period; ++r) {
            const engine::RhythmDay day = engine::rhythmDay(r, period);
            table.push_back({(day.start + day.next) / 2, day.percent, day.critical});
        }
    }
}

DayRecord DayRecordCycles::record(engine::Date birth, engine::Date examined) const {
    return record(engine::daysLived(birth, examined));
}

DayRecord DayRecordCycles::record(std::int32_t d) const {
    DayRecord result;
    int* const percents[] = {&result.physical, &result.emotional, &result.intellectual,
                             &result.intuitive};
    bool* const flags[] = {&result.physicalCritical, &result.emotionalCritical,
                           &result.intellectualCritical, &result.intuitiveCritical};
    double sum = 0;
    for (Rhythm rhythm : engine::primaryRhythms) {
        const int period = rhythmTable[rhythm].period;
        const Residue& residue = residues_[rhythm][static_cast<std::size_t>(d % period + period - 1)];
        *percents[rhythm] = residue.percent;
        if (residue.critical) {
            *flags[rhythm] = true;
            ++result.criticalCount;
        }
        if (rhythm != engine::Intuitive)
            sum += residue.mean;
    }
    result.overall = engine::roundHalfUp(((sum * (1.0 / 3)) + 1) * 0.5 * 100);
    return result;
}

} // namespace cyclora::forecast
