// cyclora-cli: the numbers of Cyclora in a terminal or a script.
#include "cli/cli_args.h"
#include "cli/help_text.h"
#include "cli/standard_output.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using namespace cyclora::cli;

bool asksForHelp(const std::string& word) { return word == "--help" || word == "-h"; }

// Every usage error goes to stderr with the full usage after it and returns 2.
int usageError(const std::string& message) {
    writeError({"cyclora-cli: ", message, "\n", usageText()});
    return 2;
}

// A word that names no command: say which, and where the commands are listed.
int noSuchCommand(const std::string& message) {
    return usageError(message + " (\"cyclora-cli --help\" lists the commands)");
}

// help, help COMMAND (also --help COMMAND)
int runHelp(const std::vector<std::string>& args) {
    // Covers "help" alone, "--help" alone, and "help --help" or "--help -h", all of which show the
    // general help.
    if (args.empty() || (args.size() == 1 && asksForHelp(args.front()))) {
        writeOut({generalHelp()});
        return 0;
    }
    if (args.size() > 1)
        return usageError("help takes one command name");
    const CommandSpec* command = findCommand(args.front());
    if (!command)
        return noSuchCommand("no command '" + args.front() + "'");
    writeOut({commandHelp(*command)});
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // With no command word, the usage goes to stderr with status 2.
    if (arguments.size() < 2) {
        writeError({usageText()});
        return 2;
    }
    const std::string word = arguments[1].toStdString();
    std::vector<std::string> args;
    for (qsizetype i = 2; i < arguments.size(); ++i)
        args.push_back(arguments[i].toStdString());

    // --version is accepted only as the sole argument.
    if (word == "--version") {
        if (!args.empty())
            return usageError(word + " takes nothing after it");
        writeOut({versionLine(), "\n"});
        return 0;
    }
    if (word == "help" || asksForHelp(word))
        return runHelp(args);
    const CommandSpec* command = findCommand(word);
    if (!command)
        return noSuchCommand("unknown command '" + word + "'");
    // -h or --help anywhere after a command shows that command's help before the command runs, so
    // it is shown even when the other arguments are wrong.
    if (std::any_of(args.begin(), args.end(), asksForHelp)) {
        writeOut({commandHelp(*command)});
        return 0;
    }

    // A UsageError also prints the command's usage and where its options are listed, while any
    // other CliError prints only its message. Exceptions of other types are not caught here.
    try {
        return command->run(args);
    } catch (const UsageError& e) {
        writeError({"cyclora-cli: ", e.what(), "\n", commandUsage(*command), "(\"cyclora-cli help ",
                    command->name, "\" lists the options)\n"});
        return 2;
    } catch (const CliError& e) {
        writeError({"cyclora-cli: ", e.what(), "\n"});
        return 2;
    }
}
