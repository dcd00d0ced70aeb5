#pragma once
// The commands of cyclora-cli and their options: one table that the parser, the help texts and
// the tests read, so an option cannot be accepted without being explained, or the other way round.
#include <string>
#include <string_view>
#include <vector>

namespace cyclora::cli {

struct OptionSpec {
    std::string_view name;    // "--birth"
    std::string_view value;   // what follows it in the help, "DATE"; empty for a flag
    std::string_view meaning; // one line
};

struct CommandSpec {
    std::string_view name;
    // Runs the command on the words after its name; returns the exit status.
    int (*run)(const std::vector<std::string>& args);
    std::string_view synopsis;    // the command's words after "cyclora-cli"
    std::string_view description; // a paragraph
    std::string_view exitStatus;  // one line
    std::vector<OptionSpec> options;
};

const std::vector<CommandSpec>& commandTable();
// nullptr for a name that is no command.
const CommandSpec* findCommand(std::string_view name);

} // namespace cyclora::cli
