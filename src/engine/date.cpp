/*
 * Converts between the program's day serials and std::chrono days by offsetting from one fixed
 * sys_days epoch. It also builds and splits calendar dates with chrono's validity checks. Only the
 * whole part of a serial counts; the time fraction is dropped on every conversion.
 */
#include "engine/date.h"

#include <cmath>

namespace cyclora::engine {

using namespace std::chrono;

namespace {
// Serial 0 is this day and serial 1 is 31 December 1899.
constexpr sys_days serialEpoch = sys_days{year{1899} / December / 30};
}

// Cutting toward zero maps -0.5 to 0, so a fraction just before the epoch lands on the epoch day
// itself, not the day before.
long long wholeDays(Date date) { return static_cast<long long>(std::trunc(date)); }

sys_days toSysDays(Date date) { return serialEpoch + days{wholeDays(date)}; }

// The result is always a whole number of days.
Date fromSysDays(sys_days d) { return static_cast<Date>((d - serialEpoch).count()); }

// The range test runs first, so the casts to unsigned and year{y} only ever see small positive
// values. ymd.ok() then rejects days that don't exist, such as 31 April or 29 February 2023.
std::optional<Date> makeDate(int y, int m, int d) {
    if (y < minYear || y > maxYear || m < 1 || m > 12 || d < 1 || d > 31)
        return std::nullopt;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(m)},
                             day{static_cast<unsigned>(d)}};
    if (!ymd.ok())
        return std::nullopt;
    return fromSysDays(sys_days{ymd});
}

std::optional<year_month_day> splitDate(Date date) {
    // The ±5e6 bound (about ±13,700 years around 1899) keeps trunc and days{} far from overflow.
    // It also rejects NaN and infinity. The year test below then narrows the result to
    // minYear..maxYear.
    if (!std::isfinite(date) || std::abs(date) > 5.0e6)
        return std::nullopt;
    const year_month_day ymd{toSysDays(date)};
    const int y = static_cast<int>(ymd.year());
    if (y < minYear || y > maxYear)
        return std::nullopt;
    return ymd;
}

// c_encoding counts Sunday as 0, so adding 1 gives 1 for Sunday through 7 for Saturday.
int dayOfWeek(Date date) { return static_cast<int>(weekday{toSysDays(date)}.c_encoding()) + 1; }

int daysInMonth(int y, int m) {
    // The last day of the month: February 2024 gives 29, February 2023 gives 28.
    const year_month_day_last last{year{y} / month{static_cast<unsigned>(m)} / std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

} // namespace cyclora::engine
