/*
 * Turns a command's words into checked options and parses the date and seed values they carry. The
 * constructor walks the words once against the command's table entry, putting flags in one set and
 * value options in a map, so value and flag only have to look up. Dates are accepted in just two
 * fixed shapes, checked character by character before any digit is read, and then handed to the
 * calendar's own validity check.
 */
#include "cli/cli_args.h"

#include "engine/date_text.h"
#include "platform/clock.h"
#include "platform/qt_dates.h"

#include <cstdio>
#include <limits>

namespace cyclora::cli {

CliArgs::CliArgs(const std::vector<std::string>& args, const CommandSpec& command) {
    const auto findOption = [&](const std::string& word) -> const OptionSpec* {
        for (const OptionSpec& option : command.options)
            if (option.name == word)
                return &option;
        return nullptr;
    };
    // Duplicates are caught by option name, so a repeated flag is refused just as a repeated value
    // option is.
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const OptionSpec* option = findOption(arg);
        if (!option)
            throw UsageError("unknown option '" + arg + "' for " + std::string(command.name));
        if (!seen.insert(arg).second)
            throw UsageError("option " + arg + " is given twice");
        // A table entry with no value text is a flag; otherwise the next word is stored as the
        // value and i moves past it.
        if (option->value.empty()) {
            flags_.insert(arg);
        } else {
            if (i + 1 >= args.size())
                throw UsageError("option " + arg + " needs a value (" + std::string(option->value) +
                                 ")");
            values_[arg] = args[++i];
        }
    }
}

std::optional<std::string> CliArgs::value(const std::string& name) const {
    const auto it = values_.find(name);
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

namespace {

// Whether the text has the shape: a digit where the shape has '9', else the shape's character.
bool hasShape(const std::string& text, std::string_view shape) {
    if (text.size() != shape.size())
        return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == '9' ? !digit : text[i] != shape[i])
            return false;
    }
    return true;
}

// Reads count digits starting at from, without bounds checks; callers use it only after hasShape
// has matched, so every position read is a digit.
int digitsAt(const std::string& text, std::size_t from, std::size_t count) {
    int number = 0;
    for (std::size_t i = from; i < from + count; ++i)
        number = number * 10 + (text[i] - '0');
    return number;
}

} // namespace

engine::Date parseDateArgument(const std::string& text) {
    int year = 0;
    int month = 0;
    int day = 0;
    // E.g. "05.11.1987" gives day 5, month 11, year 1987, and "1987-11-05" gives the same three
    // numbers.
    if (hasShape(text, "99.99.9999")) {
        day = digitsAt(text, 0, 2);
        month = digitsAt(text, 3, 2);
        year = digitsAt(text, 6, 4);
    } else if (hasShape(text, "9999-99-99")) {
        year = digitsAt(text, 0, 4);
        month = digitsAt(text, 5, 2);
        day = digitsAt(text, 8, 2);
    } else {
        throw CliError("'" + text + "' is not a date: write DD.MM.YYYY or YYYY-MM-DD");
    }
    if (const auto date = engine::makeDate(year, month, day))
        return *date;
    throw CliError("'" + text + "' is no day of the calendar (years " +
                   std::to_string(engine::minYear) + " to " + std::to_string(engine::maxYear) +
                   ")");
}

std::string formatDateIso(engine::Date date) {
    const auto parts = engine::splitDate(date);
    // A date that splitDate cannot take gives an empty string instead of digits.
    if (!parts)
        return {};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(parts->year()),
                  static_cast<unsigned>(parts->month()), static_cast<unsigned>(parts->day()));
    return text;
}

unsigned parseSeedArgument(const std::string& text) {
    const auto fail = [&] {
        return CliError("'" + text + "' is not a seed: write a whole number from 0 to " +
                        std::to_string(std::numeric_limits<unsigned>::max()));
    };
    // Allowing at most ten digits keeps stoull from ever overflowing; "4294967296" passes this
    // test and is refused by the range check below.
    if (text.empty() || text.size() > 10 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        throw fail();
    const unsigned long long value = std::stoull(text);
    if (value > std::numeric_limits<unsigned>::max())
        throw fail();
    return static_cast<unsigned>(value);
}

engine::Date today() { return platform::toSerial(platform::SystemClock().today()); }

} // namespace cyclora::cli
