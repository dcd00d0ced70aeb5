#pragma once
// Runs the built cyclora-cli with arguments and an optional environment.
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
