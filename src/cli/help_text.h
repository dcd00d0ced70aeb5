#pragma once
// The texts of cyclora-cli's usage, --help and "help COMMAND", built from the command table.
#include "cli/command_table.h"

#include <string>

namespace cyclora::cli {

// One synopsis line per command; printed after a call whose words are off.
std::string usageText();
// "usage: cyclora-cli " and the command's synopsis; printed after a call of it whose words are off.
std::string commandUsage(const CommandSpec& command);
// The usage, the commands in a line each, the date forms and where the help of a command is.
std::string generalHelp();
// The synopsis, the description, every option with its meaning, the exit status.
std::string commandHelp(const CommandSpec& command);
// "cyclora-cli 2.40"
std::string versionLine();

} // namespace cyclora::cli
