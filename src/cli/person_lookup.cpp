// The date of birth a command works on: --birth, or a person of the names database.
#include "cli/cli_args.h"

namespace cyclora::cli {

ChosenPerson personFromArgs(const CliArgs& args) {
    if (const auto birth = args.value("--birth"))
        return {parseDateArgument(*birth), args.value("--name").value_or(std::string())};
    if (args.value("--person"))
        throw CliError("--person needs the names database, which is not available yet");
    throw UsageError("--birth DD.MM.YYYY is required");
}

} // namespace cyclora::cli
