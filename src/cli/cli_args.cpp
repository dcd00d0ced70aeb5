#include "cli/cli_args.h"

#include "engine/date_text.h"
#include "platform/clock.h"
#include "platform/qt_dates.h"

#include <QRegularExpression>
#include <QString>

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
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const OptionSpec* option = findOption(arg);
        if (!option)
            throw UsageError("unknown option '" + arg + "' for " + std::string(command.name));
        if (!seen.insert(arg).second)
            throw UsageError("option " + arg + " is given twice");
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

engine::Date parseDateArgument(const std::string& text) {
    static const QRegularExpression numeric(QRegularExpression::anchoredPattern(
        QStringLiteral("([0-9]{2})\\.([0-9]{2})\\.([0-9]{4})")));
    static const QRegularExpression iso(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{4})-([0-9]{2})-([0-9]{2})")));
    const QString q = QString::fromStdString(text);
    int year = 0;
    int month = 0;
    int day = 0;
    if (const QRegularExpressionMatch dotted = numeric.match(q); dotted.hasMatch()) {
        day = dotted.captured(1).toInt();
        month = dotted.captured(2).toInt();
        year = dotted.captured(3).toInt();
    } else if (const QRegularExpressionMatch dashed = iso.match(q); dashed.hasMatch()) {
        year = dashed.captured(1).toInt();
        month = dashed.captured(2).toInt();
        day = dashed.captured(3).toInt();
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
