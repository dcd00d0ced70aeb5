#pragma once
// The forecast search's inner loop. Each primary rhythm repeats with its period, so a query turns
// into one small table per rhythm: for every place in the rhythm's cycle, what the rhythm adds to
// the day's verdict. A day is then decided from four table entries read side by side, without
// building its record and without dividing the day count; the tables run a block of days past
// the period, so the places wrap once per block instead of once per day. Where a rhythm's entry
// is one byte, eight days are ruled out at once with word operations when none of them can match.
#include "forecast/forecast_query.h"

#include <cstdint>
#include <vector>

namespace cyclora::forecast {

// The offsets (0 .. span-1, ascending) of the first `wanted` matching days, counting from the day
// whose day count since birth is firstDayCount.
std::vector<std::int64_t> scanMatchingDays(const ForecastQuery& query, std::int64_t firstDayCount,
                                           std::int64_t span, std::size_t wanted);

} // namespace cyclora::forecast
