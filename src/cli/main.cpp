// cyclora-cli: the numbers of Cyclora in a terminal or a script.
#include "cli/cli_args.h"
#include "cli/commands.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>

namespace {

constexpr const char* usage =
    "usage: cyclora-cli day --birth DD.MM.YYYY [--date DD.MM.YYYY] [--json] [--seed N]\n"
    "       cyclora-cli day --person NAME [--group NAME] [--db FILE] [--date DD.MM.YYYY] ...\n"
    "       cyclora-cli people [--db FILE]\n"
    "       cyclora-cli forecast (--birth DD.MM.YYYY --name NAME | --person NAME [--group NAME]"
    " [--db FILE]) --kind sunny|rainy|critical|stresses [options]\n";

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    std::vector<std::string> args;
    for (qsizetype i = 2; i < arguments.size(); ++i)
        args.push_back(arguments[i].toStdString());
    const QString command = arguments.size() > 1 ? arguments[1] : QString();

    try {
        if (command == QLatin1String("day"))
            return cyclora::cli::runDay(args);
        if (command == QLatin1String("people"))
            return cyclora::cli::runPeople(args);
        if (command == QLatin1String("forecast"))
            return cyclora::cli::runForecast(args);
        if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
            std::cout << usage;
            return 0;
        }
        std::cerr << "cyclora-cli: unknown command '" << command.toStdString() << "'\n" << usage;
        return 2;
    } catch (const cyclora::cli::UsageError& e) {
        std::cerr << "cyclora-cli: " << e.what() << "\n" << usage;
        return 2;
    } catch (const cyclora::cli::CliError& e) {
        std::cerr << "cyclora-cli: " << e.what() << "\n";
        return 2;
    }
}
