#include "engine/date_text.h"

#include "engine/decimal.h"

namespace cyclora::engine {

namespace {

std::string twoDigits(unsigned value) { return (value <= 9 ? "0" : "") + std::to_string(value); }

std::int32_t field(std::string_view text, std::size_t pos, std::size_t count) {
    const std::string_view part = pos < text.size() ? text.substr(pos, count) : std::string_view{};
    const auto value = parseDecimal(part);
    if (!value)
        throw DateConversionError(std::string(text));
    return *value;
}

} // namespace

DateConversionError::DateConversionError(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid date"), text_(text) {}

std::string formatDateNumeric(Date date) {
    const auto ymd = splitDate(date);
    if (!ymd)
        return {};
    return twoDigits(static_cast<unsigned>(ymd->day())) + "." +
           twoDigits(static_cast<unsigned>(ymd->month())) + "." +
           std::to_string(static_cast<int>(ymd->year()));
}

Date parseDateNumeric(std::string_view text) {
    const std::int32_t day = field(text, 0, 2);
    const std::int32_t month = field(text, 3, 2);
    const std::int32_t year = field(text, 6, 4);
    const auto date = makeDate(year, month, day);
    if (!date)
        throw DateConversionError(std::string(text));
    return *date;
}

std::string formatDateLong(Date date) {
    const auto ymd = splitDate(date);
    if (!ymd)
        return {};
    return twoDigits(static_cast<unsigned>(ymd->day())) + " " +
           std::string(monthAbbreviations[static_cast<unsigned>(ymd->month()) - 1]) + " " +
           std::to_string(static_cast<int>(ymd->year()));
}

std::string numericToLongDate(std::string_view text) {
    return formatDateLong(parseDateNumeric(text));
}

} // namespace cyclora::engine
