#include "cli/command_table.h"

#include "cli/commands.h"

namespace cyclora::cli {

namespace {

constexpr OptionSpec birth{"--birth", "DATE", "date of birth of the person"};
constexpr OptionSpec person{"--person", "NAME",
                            "the first person of this name in the names database (case ignored)"};
constexpr OptionSpec group{"--group", "NAME", "look for --person only in this group"};
constexpr OptionSpec db{"--db", "FILE",
                        "names database to read (default: the one the window uses last, "
                        "else db.rec in the program folder, else the fresh empty.rec of the "
                        "installation)"};
constexpr OptionSpec json{"--json", "", "print one JSON object instead of the table"};
constexpr OptionSpec verbose{"--verbose", "", "name the names database read on stderr"};

} // namespace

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
         "[--open]] [--ics FILE] [--json] [--verbose]",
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
          json,
          verbose}},
    };
    return table;
}

const CommandSpec* findCommand(std::string_view name) {
    for (const CommandSpec& command : commandTable())
        if (command.name == name)
            return &command;
    return nullptr;
}

} // namespace cyclora::cli
