/*
 * Formats serials as dd.mm.yyyy or dd Mon yyyy and reads dd.mm.yyyy back. Reading first tries a
 * fast path that takes eight digit positions directly, then falls back to parsing each
 * fixed-position field with parseDecimal. Both paths end in makeDate, and every failure throws
 * DateConversionError carrying the whole input text.
 */
#include "engine/date_text.h"

#include "engine/decimal.h"

#include <array>
#include <optional>

namespace cyclora::engine {

namespace {

// Pads only 0..9: 7 becomes "07", 12 stays "12".
std::string twoDigits(unsigned value) { return (value <= 9 ? "0" : "") + std::to_string(value); }

std::int32_t field(std::string_view text, std::size_t pos, std::size_t count) {
    // A pos past the end gives an empty view, where substr would throw std::out_of_range. A count
    // reaching past the end is clamped by substr.
    const std::string_view part = pos < text.size() ? text.substr(pos, count) : std::string_view{};
    const auto value = parseDecimal(part);
    if (!value)
        throw DateConversionError(std::string(text));
    return *value;
}

// The digits at the eight places of "dd.mm.yyyy", or nothing when one of them is no digit. Such
// a text reads the same through the fields below; a large database holds little else.
std::optional<std::array<std::int32_t, 3>> plainDigits(std::string_view text) {
    // The length test comes before any indexing of positions 0..9. The separators at 2 and 5 and
    // anything after position 9 are never looked at. Example: "05.11.1987" gives {5, 11, 1987}.
    if (text.size() < 10)
        return std::nullopt;
    const auto digit = [&text](std::size_t at) { return text[at] - '0'; };
    const auto isDigit = [&text](std::size_t at) { return text[at] >= '0' && text[at] <= '9'; };
    if (!(isDigit(0) && isDigit(1) && isDigit(3) && isDigit(4) && isDigit(6) && isDigit(7) &&
          isDigit(8) && isDigit(9)))
        return std::nullopt;
    return std::array<std::int32_t, 3>{
        digit(0) * 10 + digit(1), digit(3) * 10 + digit(4),
        ((digit(6) * 10 + digit(7)) * 10 + digit(8)) * 10 + digit(9)};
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
    // When all eight places are digits but name no real day, this throws at once, since the field
    // path would read the same digits.
    if (const auto plain = plainDigits(text)) {
        if (const auto date = makeDate((*plain)[2], (*plain)[1], (*plain)[0]))
            return *date;
        throw DateConversionError(std::string(text));
    }
    // The fallback path accepts what parseDecimal accepts in each field, such as leading blanks.
    // For example, " 5. 3.1987" reads " 5", " 3" and "1987" as 5 March 1987; makeDate rejects a
    // negative or out-of-range field.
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
    // splitDate has already confirmed a month 1..12, so the index 0..11 stays inside
    // monthAbbreviations.
    return twoDigits(static_cast<unsigned>(ymd->day())) + " " +
           std::string(monthAbbreviations[static_cast<unsigned>(ymd->month()) - 1]) + " " +
           std::to_string(static_cast<int>(ymd->year()));
}

std::string numericToLongDate(std::string_view text) {
    // A text naming no real day, such as "31.04.2020", throws here rather than giving the empty
    // string.
    return formatDateLong(parseDateNumeric(text));
}

} // namespace cyclora::engine
