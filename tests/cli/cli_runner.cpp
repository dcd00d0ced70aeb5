/*
 * Starts the given CLI binary as a child process with the given environment, waits up to 60
 * seconds, and returns the exit code (-1 after a crash) with stdout and stderr decoded as UTF-8.
 */
#include "cli_runner.h"

#include <QProcess>

CliResult runCliAt(const QString& binary, const QStringList& args, const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(binary, args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

CliResult runCli(const QStringList& args, const QProcessEnvironment& env) {
    return runCliAt(cliBinaryPath(), args, env);
}

QString cliBinaryPath() { return QStringLiteral(CYCLORA_CLI_PATH); }
