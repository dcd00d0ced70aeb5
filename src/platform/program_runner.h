#pragma once
// Running another program to its end, as the reminders run systemctl; replaceable in tests, so
// no test touches the machine's services.
#include <QString>
#include <QStringList>

#include <functional>

namespace cyclora::platform {

// The program's exit code; -1 when it could not be started, crashed or did not end in time.
using ProgramRunner = std::function<int(const QString& program, const QStringList& arguments)>;

int runProgram(const QString& program, const QStringList& arguments);

} // namespace cyclora::platform
