/*
 * Finds the first days from a start date whose day records match a query, within a bounded span
 * that never passes lastSearchDay. searchDays asks scanMatchingDays for the offsets of matching
 * days, then takes each hit's record from the shared DayRecordCycles at the day count from birth
 * plus that offset. searchDaysPlain walks the same span and computes each record with
 * computeDayRecord. Both use spanDays, wantedDays and endDate, so the two give equal outcomes
 * whenever the scan agrees with the plain walk.
 */
#include "forecast/forecast_search.h"

#include "forecast/cycle_scan.h"
#include "forecast/day_count.h"
#include "forecast/day_record_cycles.h"

#include <algorithm>

namespace cyclora::forecast {

namespace {

// The days a search may examine: from start, Extra + searchSpanDays of them, but none after the
// last day a date can be written for.
std::int64_t spanDays(engine::Date start, engine::Date today) {
    // Extra is the number of days by which today lies after start, or zero when start is later.
    // Example: start on day 100 and today on day 110 give 10, so the span can be up to 36510 days.
    const long long extra = std::max(0LL, engine::wholeDays(today) - engine::wholeDays(start));
    // This counts the days from start through lastSearchDay, both included. It is 1 when start is
    // that day, and the clamp turns it into 0 when start lies beyond it.
    const long long toCalendarEnd =
        engine::wholeDays(lastSearchDay()) - engine::wholeDays(start) + 1;
    return std::clamp<long long>(toCalendarEnd, 0, extra + searchSpanDays);
}

// The day after the last examined one; at the calendar's end, that end itself.
engine::Date endDate(engine::Date start, std::int64_t examined) {
    const engine::Date end = start + static_cast<engine::Date>(examined);
    // When the examined days run up to lastSearchDay, start + examined is the day after it. That
    // day cannot be written, so it is pulled back by one to lastSearchDay itself.
    return engine::wholeDays(end) > engine::wholeDays(lastSearchDay()) ? end - 1 : end;
}

// Whatever the caller passes, the list never grows beyond its capacity.
std::size_t wantedDays(const ForecastQuery& query) {
    // A zero or negative wanted also asks for one day.
    return static_cast<std::size_t>(std::clamp(query.wanted, 1, maxFoundDays));
}

} // namespace

engine::Date lastSearchDay() {
    // This is built once, on the first call.
    static const engine::Date last = *engine::makeDate(engine::maxYear, 12, 31);
    return last;
}

ForecastOutcome searchDays(const ForecastQuery& query, engine::Date birth, engine::Date start,
                           engine::Date today) {
    const std::int64_t span = spanDays(start, today);
    const std::size_t wanted = wantedDays(query);
    // Offset i from start is day count firstDayCount + i, which is how each hit's record is found
    // below.
    const std::int32_t firstDayCount = engine::daysLived(birth, start);
    const std::vector<std::int64_t> offsets = scanMatchingDays(query, firstDayCount, span, wanted);

    ForecastOutcome outcome;
    outcome.start = start;
    outcome.found.reserve(offsets.size());
    const DayRecordCycles& cycles = DayRecordCycles::shared();
    for (const std::int64_t offset : offsets)
        outcome.found.push_back({start + static_cast<engine::Date>(offset),
                                 cycles.record(static_cast<std::int32_t>(firstDayCount + offset))});
    // When the scan fills the list, examination stops just after the last hit. Example: a last
    // offset of 41 gives 42 days and end = start + 42, the same i the plain loop leaves after its
    // final ++i.
    const std::int64_t examined = offsets.size() == wanted ? offsets.back() + 1 : span;
    outcome.end = endDate(start, examined);
    return outcome;
}

ForecastOutcome searchDaysPlain(const ForecastQuery& query, engine::Date birth, engine::Date start,
                                engine::Date today) {
    const std::int64_t span = spanDays(start, today);
    const std::size_t wanted = wantedDays(query);
    ForecastOutcome outcome;
    outcome.start = start;
    std::int64_t i = 0;
    // The loop ends as soon as the list is full, so i is then one past the last hit.
    for (; i < span && outcome.found.size() < wanted; ++i) {
        const engine::Date day = start + static_cast<engine::Date>(i);
        const engine::DayRecord record = engine::computeDayRecord(birth, day, false);
        if (matches(query, record))
            outcome.found.push_back({day, record});
    }
    outcome.end = endDate(start, i);
    return outcome;
}

} // namespace cyclora::forecast
