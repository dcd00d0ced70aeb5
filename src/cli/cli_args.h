#pragma once
// Options of one cyclora-cli command: "--name value" and "--flag".
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/date.h"

namespace cyclora::cli {

// A usage error or bad input: printed on stderr, exit code 2.
class CliError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A call whose words are off (unknown option, missing value): the usage follows the message.
class UsageError : public CliError {
public:
    using CliError::CliError;
};

class CliArgs {
public:
    // Throws CliError for an unknown option or a value option without its value.
    CliArgs(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
            const std::set<std::string>& flags);

    std::optional<std::string> value(const std::string& name) const;
    bool flag(const std::string& name) const { return flags_.count(name) > 0; }

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
};

// A dd.mm.yyyy text as a date; throws CliError naming the text.
engine::Date parseDateArgument(const std::string& text);
// The person a command works on: --birth (and --name where the command takes it), or the
// first person called --person (case ignored) of the names database, in --group when given,
// the database being --db, else DB_Name of the settings store, else db.rec of the program folder.
struct ChosenPerson {
    engine::Date birth;
    std::string name; // empty when only --birth was given
};
// Throws CliError (bad date, unknown person) or UsageError (neither --birth nor --person).
ChosenPerson personFromArgs(const CliArgs& args);

// Today from the system clock.
engine::Date today();

} // namespace cyclora::cli
