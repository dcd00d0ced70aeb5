#include "forecast/forecast_search.h"

#include "forecast/day_count.h"
#include "forecast/day_record_cycles.h"

#include <algorithm>

namespace cyclora::forecast {

namespace {

// recordOf gives the day's record as far as matching needs it; complete fills in the rest of a
// day that is kept.
template <typename RecordOf, typename Complete>
ForecastOutcome search(const ForecastQuery& query, engine::Date start, engine::Date today,
                       RecordOf recordOf, Complete complete) {
    const long long extra = std::max(0LL, engine::wholeDays(today) - engine::wholeDays(start));
    const long long span = extra + searchSpanDays;
    // Whatever the caller passes, the list never grows beyond its capacity.
    const auto wanted = static_cast<std::size_t>(std::clamp(query.wanted, 1, maxFoundDays));

    ForecastOutcome outcome;
    outcome.start = start;
    outcome.found.reserve(wanted);
    long long i = 0;
    for (; i < span; ++i) {
        if (outcome.found.size() == wanted)
            break;
        const engine::Date day = start + static_cast<engine::Date>(i);
        engine::DayRecord record = recordOf(day);
        if (matches(query, record)) {
            complete(record);
            outcome.found.push_back({day, record});
        }
    }
    outcome.end = start + static_cast<engine::Date>(i);
    return outcome;
}

} // namespace

ForecastOutcome searchDays(const ForecastQuery& query, engine::Date birth, engine::Date start,
                           engine::Date today) {
    const DayRecordCycles cycles;
    DayRecordCycles::Walk walk(cycles);
    const bool overallNeeded = usesOverall(query);
    return search(
        query, start, today,
        [&](engine::Date day) { return walk.record(engine::daysLived(birth, day), overallNeeded); },
        [&](engine::DayRecord& record) { record.overall = walk.overall(); });
}

ForecastOutcome searchDaysPlain(const ForecastQuery& query, engine::Date birth, engine::Date start,
                                engine::Date today) {
    return search(
        query, start, today,
        [&](engine::Date day) { return engine::computeDayRecord(birth, day, false); },
        [](engine::DayRecord&) {});
}

} // namespace cyclora::forecast
