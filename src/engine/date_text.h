#pragma once
// Date texts and the English name tables every window uses.
#include "engine/date.h"
#include "engine/version.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cyclora::engine {

// Index = day of week - 1 (Sunday first). Wednesday is "Wd".
inline constexpr std::array<std::string_view, 7> weekdayAbbreviations{"Su", "Mo", "Tu", "Wd",
                                                                      "Th", "Fr", "Sa"};
// Index = month - 1.
inline constexpr std::array<std::string_view, 12> monthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
inline constexpr std::array<std::string_view, 12> monthAbbreviations{
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A text that is no date, or names a day that does not exist.
class DateConversionError : public std::runtime_error {
public:
    explicit DateConversionError(const std::string& text);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// dd.mm.yyyy (the year without leading zeros); empty outside the supported years.
std::string formatDateNumeric(Date date);
// Day from characters 1-2, month 4-5, year 7-10; separators are ignored. Throws
// DateConversionError.
Date parseDateNumeric(std::string_view text);
// dd Mon yyyy with English month abbreviations; empty outside the supported years.
std::string formatDateLong(Date date);
// parseDateNumeric then formatDateLong. Throws DateConversionError.
std::string numericToLongDate(std::string_view text);

} // namespace cyclora::engine
