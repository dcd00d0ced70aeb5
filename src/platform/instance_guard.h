#pragma once
// One running program per user: an exclusive lock on a file named after the guard. The kernel
// drops the lock when the process ends, even after a crash, so a stale file never blocks a start.
#include <QString>

namespace cyclora::platform {

class InstanceGuard {
public:
    // Folder: $XDG_RUNTIME_DIR, else the temporary folder.
    explicit InstanceGuard(const QString& name);
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    // True when another process holds the guard.
    bool alreadyExisted() const { return alreadyExisted_; }
    const QString& lockFilePath() const { return path_; }

private:
    QString path_;
    int fd_ = -1;
    bool alreadyExisted_ = false;
};

} // namespace cyclora::platform
