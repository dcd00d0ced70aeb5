// The date of birth a command works on: --birth, or a person of the names database.
#include "cli/cli_args.h"

namespace cyclora::cli {

engine::Date birthFromArgs(const CliArgs& args) {
    if (const auto birth = args.value("--birth"))
        return parseDateArgument(*birth);
    if (args.value("--person"))
        throw CliError("--person needs the names database, which is not available yet");
    throw UsageError("--birth DD.MM.YYYY is required");
}

} // namespace cyclora::cli
