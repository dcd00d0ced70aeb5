#include "cli/cli_args.h"

#include "engine/date_text.h"
#include "platform/clock.h"
#include "platform/qt_dates.h"

namespace cyclora::cli {

CliArgs::CliArgs(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
                 const std::set<std::string>& flags) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (valueOptions.count(arg)) {
            if (i + 1 >= args.size())
                throw UsageError("option " + arg + " needs a value");
            values_[arg] = args[++i];
        } else if (flags.count(arg)) {
            flags_.insert(arg);
        } else {
            throw UsageError("unknown option '" + arg + "'");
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
    try {
        return engine::parseDateNumeric(text);
    } catch (const engine::DateConversionError& e) {
        throw CliError(e.what());
    }
}

engine::Date today() { return platform::toSerial(platform::SystemClock().today()); }

} // namespace cyclora::cli
