#pragma once
// Runs the built cyclora-cli (or a copy of it) with arguments and an optional environment.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

CliResult runCli(const QStringList& args,
                 const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());
CliResult runCliAt(const QString& binary, const QStringList& args, const QProcessEnvironment& env);
// The built binary's path, for tests that place a copy of it in a folder layout.
QString cliBinaryPath();
