// The usage, --help, help COMMAND, COMMAND --help and --version.
#include "cli_runner.h"

#include <gtest/gtest.h>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

struct CommandOptions {
    const char* command;
    std::vector<const char*> options;
};

// Each subcommand with every option its help must explain. An option that is not listed here goes
// unchecked by the first test.
const std::vector<CommandOptions> everyOption{
    {"day", {"--birth", "--person", "--group", "--db", "--date", "--seed", "--json", "--help"}},
    {"people", {"--db", "--help"}},
    {"forecast",
     {"--birth", "--name", "--person", "--group", "--db", "--kind", "--from", "--today",
      "--overall", "--all", "--use", "--mode", "--stress", "--count", "--out", "--open", "--ics",
      "--json", "--help"}},
    {"compat",
     {"--birth", "--name", "--person", "--group", "--with-birth", "--with-name", "--with",
      "--with-group", "--db", "--json", "--help"}},
};

// The line of the help that explains option, empty when there is none.
QString optionLine(const QString& help, const char* option) {
    // A line matches when it starts with two spaces and the option followed by a space or the
    // line's end, or when the option follows a comma, as on a line listing another spelling first.
    for (const QString& line : help.split(u'\n'))
        if (line.startsWith(s("  ") + s(option) + u' ') || line == s("  ") + s(option) ||
            line.contains(s(", ") + s(option)))
            return line;
    return {};
}

} // namespace

// Five spellings per command must all print that command's help to standard output, exit 0 and
// leave standard error empty. One spelling puts an unknown option before --help, so a help request
// wins over a bad option.
TEST(CliHelp, EveryWayToAskForACommandsHelpListsEachOptionWithItsMeaning) {
    for (const CommandOptions& c : everyOption) {
        const QString command = s(c.command);
        for (const QStringList& call :
             {QStringList{s("help"), command}, QStringList{command, s("--help")},
              QStringList{s("--help"), command}, QStringList{command, s("-h")},
              QStringList{command, s("--bogus"), s("--help")}}) {
            SCOPED_TRACE(call.join(u' ').toStdString());
            const CliResult r = runCli(call);
            ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
            EXPECT_TRUE(r.err.isEmpty());
            EXPECT_TRUE(r.out.startsWith(s("usage: cyclora-cli ") + command));
            for (const char* option : c.options) {
                const QString line = optionLine(r.out, option);
                EXPECT_FALSE(line.isEmpty()) << option;
            }
            EXPECT_TRUE(r.out.contains(s("YYYY-MM-DD")));
            EXPECT_TRUE(r.out.contains(s("Exit status: ")));
        }
    }
    // Only the forecast help is checked for the note on counts above 100, matching the cap seen in
    // the forecast count test.
    EXPECT_TRUE(runCli({s("help"), s("forecast")}).out.contains(s("above 100 gives 100")));
}

TEST(CliHelp, GeneralHelpNamesEveryCommand) {
    for (const QStringList& call : {QStringList{s("--help")}, QStringList{s("-h")},
                                    QStringList{s("help")}, QStringList{s("help"), s("--help")}}) {
        const CliResult r = runCli(call);
        EXPECT_EQ(r.exitCode, 0);
        for (const CommandOptions& c : everyOption)
            EXPECT_TRUE(r.out.contains(s("\n  ") + s(c.command) + u' ')) << c.command;
        EXPECT_TRUE(r.out.contains(s("help COMMAND")));
    }
}

TEST(CliHelp, Version) {
    const CliResult r = runCli({s("--version")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, s("cyclora-cli 2.40\n"));
}

// Every case exits 2, prints nothing to standard output, and puts the usage, which includes the
// day command's line, on standard error. An empty argument list gets the usage alone, and the
// other cases get a prefixed message first.
TEST(CliHelp, CallsWithoutAUsableCommandPrintTheUsageAndExitTwo) {
    struct Case {
        QStringList args;
        const char* message;   // nullptr: the usage alone
        bool namesNoCommand{}; // the message points to the list of commands
    };
    const QString commandsHint = s("(\"cyclora-cli --help\" lists the commands)");
    // Command names are matched with case, as 'Day' shows, and an empty string is its own unknown
    // command.
    for (const Case& c :
         {Case{{}, nullptr}, Case{{s("dance")}, "unknown command 'dance'", true},
          // Words a command would take must not make an unknown command run one.
          Case{{s("dance"), s("--birth"), s("07.03.1970"), s("--kind"), s("sunny")},
               "unknown command 'dance'",
               true},
          Case{{s("Day"), s("--birth"), s("07.03.1970")}, "unknown command 'Day'", true},
          Case{{s("--birth"), s("07.03.1970")}, "unknown command '--birth'", true},
          Case{{s("help"), s("dance")}, "no command 'dance'", true},
          Case{{s("help"), s("day"), s("people")}, "help takes one command name"},
          Case{{s("--version"), s("day")}, "--version takes nothing after it"},
          Case{{s("")}, "unknown command ''", true}}) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains(s("usage: cyclora-cli day ")));
        if (c.message)
            EXPECT_TRUE(r.err.startsWith(s("cyclora-cli: ") + s(c.message))) << r.err.toStdString();
        else
            EXPECT_TRUE(r.err.startsWith(s("usage: "))) << r.err.toStdString();
        // Only the first line is checked for the hint. Calls that did name a command, but wrongly,
        // such as two names after help, must leave the hint off.
        EXPECT_EQ(r.err.section(u'\n', 0, 0).endsWith(commandsHint), c.namesNoCommand)
            << r.err.toStdString();
    }
}
