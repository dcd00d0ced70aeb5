/*
 * Constructor opens or creates the lock file and takes an exclusive lock without waiting; the
 * destructor releases it, and a refused lock marks the guard as already existing.
 */
#include "platform/instance_guard.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace cyclora::platform {

InstanceGuard::InstanceGuard(const QString& name) {
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::tempPath();
    path_ = QDir(folder).filePath(name);
    fd_ = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0)
        return; // no lock possible: let the program run rather than refuse every start
    // LOCK_NB refuses at once while another process holds the lock; fd_ becomes -1 so the
    // destructor unlocks nothing.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        alreadyExisted_ = true;
        ::close(fd_);
        fd_ = -1;
    }
}

InstanceGuard::~InstanceGuard() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
}

} // namespace cyclora::platform
