#include "platform/program_runner.h"

#include <QProcess>

namespace cyclora::platform {

namespace {
// systemctl answers at once; a manager that does not is treated as absent.
constexpr int finishTimeoutMs = 15000;
} // namespace

int runProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(finishTimeoutMs))
        return -1;
    if (!process.waitForFinished(finishTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace cyclora::platform
