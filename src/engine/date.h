#pragma once
// Calendar days as the program stores them: a day serial counted from 30 December 1899,
// a fraction being a time of day. Every conversion goes through std::chrono's calendar.
#include <chrono>
#include <optional>

namespace cyclora::engine {

using Date = double;

inline constexpr int minYear = 100;
inline constexpr int maxYear = 9999;

// Whole day of a serial, cut toward zero as the rhythm arithmetic wants it.
long long wholeDays(Date date);

std::chrono::sys_days toSysDays(Date date);
Date fromSysDays(std::chrono::sys_days days);

// Empty when the year lies outside minYear..maxYear or the day does not exist.
std::optional<Date> makeDate(int year, int month, int day);
// Empty when the date lies outside the supported years.
std::optional<std::chrono::year_month_day> splitDate(Date date);

// 1 = Sunday .. 7 = Saturday.
int dayOfWeek(Date date);

int daysInMonth(int year, int month);

} // namespace cyclora::engine
