#pragma once
// The forecast search: from the start date on, day by day, the first days that match a query.
#include "engine/date.h"
#include "engine/rhythms.h"
#include "forecast/forecast_query.h"

#include <vector>

namespace cyclora::forecast {

// Days examined beyond the later of today and the start date, about a hundred years.
inline constexpr int searchSpanDays = 36500;

struct ForecastHit {
    engine::Date date;
    engine::DayRecord record;

    friend bool operator==(const ForecastHit&, const ForecastHit&) = default;
};

struct ForecastOutcome {
    engine::Date start = 0;
    engine::Date end = 0;           // the day after the last examined day
    std::vector<ForecastHit> found; // date order, at most maxFoundDays

    friend bool operator==(const ForecastOutcome&, const ForecastOutcome&) = default;
};

// The last day examined: no date after it can be written.
engine::Date lastSearchDay();

// The days from start to Extra + searchSpanDays days later (Extra: the days by which today lies
// after start, if it does) or to lastSearchDay, whichever comes first, stopping once query.wanted
// days have been found. The end is the day after the last examined one, but never after
// lastSearchDay.
ForecastOutcome searchDays(const ForecastQuery& query, engine::Date birth, engine::Date start,
                           engine::Date today);

// The same search with a fresh computeDayRecord for every day, one at a time: the reference the
// fast one is measured and checked against.
ForecastOutcome searchDaysPlain(const ForecastQuery& query, engine::Date birth, engine::Date start,
                                engine::Date today);

} // namespace cyclora::forecast
