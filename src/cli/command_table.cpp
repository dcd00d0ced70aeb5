/*
 * Holds the one table of commands, each with its name, run function, synopsis, description,
 * exit-status line and options. The table is built on the first call to commandTable and kept for
 * the rest of the program's life. Options used by several commands are defined once above the
 * table so their wording is the same everywhere, while options special to one command are written
 * inline in its entry. findCommand looks up an entry by its exact name, and CliArgs accepts only
 * the options that entry lists, so this table alone decides what each command takes.
 */
#include "cli/command_table.h"

#include "cli/commands.h"

namespace cyclora::cli {

namespace {

// Shared as is by day, forecast and compat, so one edit changes all three help texts; remind lists
// its own --birth, worded for picking one person instead of its default group.
constexpr OptionSpec birth{"--birth", "DATE", "date of birth of the person"};
// Used unchanged by day, forecast and compat; remind lists its own --person, because there it
// replaces the default group rather than choosing the only person.
constexpr OptionSpec person{"--person", "NAME",
                            "the first person of this name in the names database (case ignored)"};
// Only meaningful together with --person; that pairing is checked by personFromArgs, not by the
// parser.
constexpr OptionSpec group{"--group", "NAME", "look for --person only in this group"};
// Listed by every command; its help text gives the same fallback order that databasePathFromArgs
// is declared to follow, so a change to that order needs the same change here.
constexpr OptionSpec db{"--db", "FILE",
                        "names database to read (default: the one the window uses last, "
                        "else db.rec in the program folder, else the fresh empty.rec of the "
                        "installation)"};
// An empty value text makes --json and --verbose flags, so CliArgs consumes no word after them;
// json is listed by every command but people, and verbose by day, people and forecast.
constexpr OptionSpec json{"--json", "", "print one JSON object instead of the table"};
constexpr OptionSpec verbose{"--verbose", "", "name the names database read on stderr"};

} // namespace

// The function-local static is built once, on the first call, and its address stays valid
// afterwards, so findCommand may hand out pointers into it.
const std::vector<CommandSpec>& commandTable() {
    static const std::vector<CommandSpec> table{
        {"day",
         runDay,
         "day (--birth DATE | --person NAME [--group NAME] [--db FILE]) [--date DATE] [--seed N] "
         "[--json] [--verbose]",
         "Prints the ten rhythms of one day (day of cycle, tide, weather band, percent, * on a "
         "critical day), the overall percents and the day's description. The same person and day "
         "always get the same description; --seed picks another.",
         "0 done, 2 bad input",
         {birth,
          person,
          group,
          db,
          {"--date", "DATE", "the day to describe (default: today)"},
          {"--seed", "N", "choose the description with this number, 0 to 4294967295"},
          json,
          verbose}},
        {"people",
         runPeople,
         "people [--db FILE] [--verbose]",
         "Prints the names database as the program would write it, with LF line ends. No file "
         "is changed.",
         "0 done, 1 the file holds fewer than two groups, 2 bad input or unreadable file",
         {db, verbose}},
        {"forecast",
         runForecast,
         "forecast (--birth DATE [--name NAME] | --person NAME [--group NAME] [--db FILE]) "
         "--kind sunny|rainy|critical|stresses [--from DATE] [--today DATE] [--overall PCT | "
         "--all | --use LIST [--mode or|and]] [--stress all|women|men] [--count N] [--out FILE "
         "[--open]] [--ics FILE [--alarm MINUTES]] [--json] [--verbose]",
         "Searches from the start day for the first days that match, as the forecast window "
         "does, and prints them, writes the HTML report or an iCalendar file of all-day events.",
         "0 days found, 1 nothing found, 2 bad input, a file that cannot be written or a report "
         "that cannot be opened",
         {birth,
          {"--name", "NAME", "the name the report shows (with --birth)"},
          person,
          group,
          db,
          {"--kind", "KIND", "the days to look for: sunny, rainy, critical or stresses (required)"},
          {"--from", "DATE", "the first day searched (default: today)"},
          {"--today", "DATE", "the day taken as today (default: the system's date)"},
          {"--overall", "PCT",
           "the overall percent a day needs: sunny 75, 50 or 25 (at least), rainy 25, 50 or 75 "
           "(less than); default 75 and 25"},
          {"--all", "",
           "judge by the overall percent (sunny, rainy) or by any rhythm (critical), as "
           "\"show all\" in the window (the default)"},
          {"--use", "LIST",
           "rhythms to judge, as physical=75,intuitive=25 (sunny, rainy) or physical,emotional "
           "(critical)"},
          {"--mode", "or|and", "with --use: any (or, the default) or all (and) of the rhythms"},
          {"--stress", "all|women|men", "the stresses searched (default: all)"},
          {"--count", "N",
           "how many days to find, 1 to 100 (default 20); corrected as the window's count box "
           "does: no whole number gives 20, above 100 gives 100, below 1 gives 1"},
          {"--out", "FILE", "write the HTML report to FILE"},
          {"--open", "", "open the report in the browser (with --out)"},
          {"--ics", "FILE", "write the days found as an iCalendar file of all-day events"},
          {"--alarm", "MINUTES",
           "give each event of --ics an alarm this many minutes before the day begins, 0 to "
           "10080 (720: noon the day before)"},
          json,
          verbose}},
        {"remind",
         runRemind,
         "remind [--date DATE] [--days N] [--db FILE] [--person NAME [--group NAME] | --birth "
         "DATE [--name NAME]] [--dry-run] [--wait MINUTES] [--json]",
         "Sends a desktop notification for each critical day (a primary rhythm crossing its "
         "zero line) of the next N days after DATE, for every person of the first group, \"My "
         "profiles\", or for the one person given. Clicking it opens the day info window of that "
         "person and day. The systemd user timer cyclora-remind.timer runs it every morning.",
         "0 notified (with --dry-run: something is due), 1 nothing due, 2 bad input or no "
         "notification service",
         {{"--date", "DATE", "the day taken as today (default: the system's date)"},
          {"--days", "N", "how many days after DATE to look at, 1 to 366 (default 1: tomorrow)"},
          db,
          {"--person", "NAME",
           "only this person of the names database (case ignored), instead of \"My profiles\""},
          group,
          {"--birth", "DATE", "only a person born on DATE, instead of \"My profiles\""},
          {"--name", "NAME", "the name the notification gives (with --birth)"},
          {"--dry-run", "", "print the notifications instead of sending them"},
          {"--wait", "MINUTES",
           "stay this long, 0 to 1440 (default 0), for a click on a notification that opens "
           "the day info window"},
          json}},
        {"compat",
         runCompat,
         "compat (--birth DATE [--name NAME] | --person NAME [--group NAME]) (--with-birth DATE "
         "[--with-name NAME] | --with NAME [--with-group NAME]) [--db FILE] [--json]",
         "Prints how well the rhythms of two people run together, as the compatibility window "
         "shows it: for each rhythm 100 % when the two curves run in step and 0 % when one is "
         "up while the other is down, a rhythm made of two others the mean of its parts, and "
         "overall the mean of Physical, Emotional and Intellectual.",
         "0 done, 2 bad input",
         {birth,
          {"--name", "NAME", "the name the table shows (with --birth)"},
          person,
          group,
          {"--with-birth", "DATE", "date of birth of the second person"},
          {"--with-name", "NAME", "the second person's name the table shows (with --with-birth)"},
          {"--with", "NAME",
           "the second person: the first of this name in the names database (case ignored)"},
          {"--with-group", "NAME", "look for --with only in this group"},
          db,
          json}},
    };
    // Callers get a reference to the one table, never a copy, and cannot change its elements.
    return table;
}

// A linear, case-sensitive scan for an exact match on the command word; the returned pointer stays
// valid because the table is static.
const CommandSpec* findCommand(std::string_view name) {
    for (const CommandSpec& command : commandTable())
        if (command.name == name)
            return &command;
    return nullptr;
}

} // namespace cyclora::cli
