#pragma once
// Options of one cyclora-cli command: "--name value" and "--flag".
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_table.h"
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
    // The options of the command, as its table entry names them. Throws UsageError for an
    // unknown option, a value option without its value, or an option given twice.
    CliArgs(const std::vector<std::string>& args, const CommandSpec& command);

    std::optional<std::string> value(const std::string& name) const;
    bool flag(const std::string& name) const { return flags_.count(name) > 0; }

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
};

// DD.MM.YYYY or YYYY-MM-DD, nothing before or after, as a date; throws CliError naming the text.
// Stricter than the window's reading of typed dates, which skips over separators and junk.
engine::Date parseDateArgument(const std::string& text);
// The ISO 8601 form YYYY-MM-DD, for JSON output beside the DD.MM.YYYY form.
std::string formatDateIso(engine::Date date);
// A whole number 0..4294967295 written in decimal digits only; throws CliError.
unsigned parseSeedArgument(const std::string& text);
// The person a command works on: --birth (and --name where the command takes it), or the
// first person called --person (case ignored) of the names database, in --group when given,
// the database being --db, else DB_Name of the settings store, else db.rec of the program folder.
struct ChosenPerson {
    engine::Date birth;
    std::string name;  // empty when only --birth was given
    std::string group; // the group the person was found in; empty for --birth
};
// The options that name a person; a command about two people names the second with others.
struct PersonOptions {
    std::string_view birth = "--birth";
    std::string_view name = "--name";
    std::string_view person = "--person";
    std::string_view group = "--group";
    bool dbOnlyWithPerson = true; // false where the other person's options may need --db
};
inline constexpr PersonOptions secondPersonOptions{"--with-birth", "--with-name", "--with",
                                                   "--with-group", false};
// Throws CliError (bad date, unknown person) or UsageError (neither --birth nor --person, or
// options that do not go together: --birth with --person, --group or --db without --person,
// --name without --birth).
ChosenPerson personFromArgs(const CliArgs& args, const PersonOptions& options = {});

// Today from the system clock.
engine::Date today();

} // namespace cyclora::cli
