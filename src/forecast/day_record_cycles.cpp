/*
 * Builds a table of residues from engine::rhythmDay for every signed remainder of each primary
 * rhythm, then makes a day's record from four lookups. record divides the day count by each
 * period, while Walk keeps the last remainders and steps them by one on consecutive days. Both
 * paths end in fromRemainders, with overallOf summing the means.
 */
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
        // Remainders run 1-P .. P-1, which is 2P-1 entries; Physical (P=23) gives -22 .. 22, 45
        // entries, with remainder r at index r+22.
        for (int r = 1 - period; r < period; ++r) {
            const engine::RhythmDay day = engine::rhythmDay(r, period);
            // The mean of the start-of-day and start-of-next-day values stays unrounded, so
            // overallOf sums the same doubles the engine sums.
            table.push_back({(day.start + day.next) / 2, day.percent, day.critical});
        }
    }
}

const DayRecordCycles& DayRecordCycles::shared() {
    // A function-local static, built on the first call; C++ makes that first initialisation
    // thread-safe.
    static const DayRecordCycles cycles;
    return cycles;
}

DayRecord DayRecordCycles::record(engine::Date birth, engine::Date examined) const {
    return record(engine::daysLived(birth, examined));
}

DayRecord DayRecordCycles::record(std::int32_t d) const {
    Remainders remainders{};
    for (Rhythm rhythm : engine::primaryRhythms)
        remainders[rhythm] = d % rhythmTable[rhythm].period; // keeps the sign of d
    return fromRemainders(remainders, true);
}

DayRecord DayRecordCycles::fromRemainders(const Remainders& remainders, bool withOverall) const {
    const Residue& physical = residue(engine::Physical, remainders[engine::Physical]);
    const Residue& emotional = residue(engine::Emotional, remainders[engine::Emotional]);
    const Residue& intellectual = residue(engine::Intellectual, remainders[engine::Intellectual]);
    const Residue& intuitive = residue(engine::Intuitive, remainders[engine::Intuitive]);
    DayRecord result;
    result.physical = physical.percent;
    result.emotional = emotional.percent;
    result.intellectual = intellectual.percent;
    result.intuitive = intuitive.percent;
    result.physicalCritical = physical.critical;
    result.emotionalCritical = emotional.critical;
    result.intellectualCritical = intellectual.critical;
    result.intuitiveCritical = intuitive.critical;
    // Each bool adds as 0 or 1, so the count lies in 0..4.
    result.criticalCount =
        physical.critical + emotional.critical + intellectual.critical + intuitive.critical;
    if (withOverall)
        result.overall = overallOf(remainders);
    return result;
}

int DayRecordCycles::overallOf(const Remainders& remainders) const {
    double sum = 0;
    sum += residue(engine::Physical, remainders[engine::Physical]).mean;
    sum += residue(engine::Emotional, remainders[engine::Emotional]).mean;
    sum += residue(engine::Intellectual, remainders[engine::Intellectual]).mean;
    return engine::overallPercent(sum);
}

DayRecord DayRecordCycles::Walk::record(std::int32_t d, bool withOverall) {
    // On a consecutive day each remainder steps by one and wraps at the edge of its sign's range:
    // for Physical, day -23 leaves 0 and day -22 wraps to -22, while day 22 leaves 22 and day 23
    // wraps to 0.
    if (started_ && d == last_ + 1) {
        for (Rhythm rhythm : engine::primaryRhythms) {
            const int period = rhythmTable[rhythm].period;
            int& r = remainders_[rhythm];
            // Up to day 0 the remainders run 1-P .. 0, from then on 0 .. P-1.
            if (d > 0)
                r = r == period - 1 ? 0 : r + 1;
            else
                r = r == 0 ? 1 - period : r + 1;
        }
    } else {
        // The first call and any non-consecutive step divide afresh; % keeps the sign of d,
        // matching the table's negative half.
        for (Rhythm rhythm : engine::primaryRhythms)
            remainders_[rhythm] = d % rhythmTable[rhythm].period;
        started_ = true;
    }
    // Remembered so the next call can tell whether it asks for the following day.
    last_ = d;
    return cycles_.fromRemainders(remainders_, withOverall);
}

} // namespace cyclora::forecast
