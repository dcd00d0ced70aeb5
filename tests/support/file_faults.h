#pragma once
// Places where writing fails, for the tests of every file the program writes:
// - FullFolder: a folder on a full disk. A small tmpfs where this process may mount one (root in a
//   container or on a CI machine); otherwise the process's file size limit makes every write past
//   a few bytes fail as a full disk does (EFBIG instead of ENOSPC), for this process and for the
//   programs it starts while the limit holds.
// - ReadOnlyFolder: a folder that takes no new file while one file in it stays writable, by
//   permissions for an ordinary user, by a read-only bind mount for root.
#include "platform/file_writer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace faults {

inline bool run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

inline bool mount(const QStringList& args) {
    return ::geteuid() == 0 && run(QStringLiteral("mount"), args);
}

inline void unmount(const QString& path) {
    run(QStringLiteral("umount"), {QStringLiteral("-l"), path});
}

// Fills the disk of a folder up to the last byte.
inline void fillUp(const QString& folder) {
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(512, 'f');
    while (filler.write(block) == block.size()) {
    }
    const QByteArray byte(1, 'f');
    while (filler.write(byte) == 1) {
    }
}

class FullFolder {
public:
    FullFolder() {
        folder_ = root_.path() + QStringLiteral("/full");
        QDir().mkpath(folder_);
        mounted_ = mount({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                          QStringLiteral("size=64k"), QStringLiteral("tmpfs"), folder_});
    }
    ~FullFolder() {
        lift();
        if (mounted_)
            unmount(folder_);
    }
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;

    QString path() const { return folder_; }
    QString filePath(const QString& name) const { return folder_ + u'/' + name; }
    bool isTmpfs() const { return mounted_; }

    // From now on nothing more fits. Files put there before stay as they are.
    void fill() {
        if (mounted_) {
            fillUp(folder_);
            return;
        }
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = 16; // writing a 17th byte of any file fails
        ::setrlimit(RLIMIT_FSIZE, &limit);
        limited_ = true;
    }
    // Writing works again (for the checks after the write under test).
    void lift() {
        if (!limited_)
            return;
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
        limited_ = false;
    }

private:
    QTemporaryDir root_;
    QString folder_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

// A folder that takes no new file and holds one writable file, `name`, with `contents`.
class ReadOnlyFolder {
public:
    ReadOnlyFolder(const QString& name, const QByteArray& contents) {
        folder_ = root_.path() + QStringLiteral("/ro");
        QDir().mkpath(folder_);
        const QString file = filePath(name);
        write(file, contents);
        if (::geteuid() != 0) {
            ready_ = ::chmod(QFile::encodeName(folder_).constData(), 0555) == 0;
            return;
        }
        // Root writes anywhere the permissions say no: the folder becomes a read-only mount, and
        // the file a writable one from elsewhere placed over its name.
        const QString writable = root_.path() + QStringLiteral("/writable");
        write(writable, contents);
        if (!mount({QStringLiteral("--bind"), folder_, folder_}))
            return;
        boundFolder_ = true;
        if (!mount({QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), folder_}) ||
            !mount({QStringLiteral("--bind"), writable, file}))
            return;
        boundFile_ = file;
        ready_ = true;
    }
    ~ReadOnlyFolder() {
        if (!boundFile_.isEmpty())
            unmount(boundFile_);
        if (boundFolder_)
            unmount(folder_);
        ::chmod(QFile::encodeName(folder_).constData(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False where neither way was open (root without the right to mount): the test is skipped.
    bool ready() const { return ready_; }
    QString path() const { return folder_; }
    QString filePath(const QString& name) const { return folder_ + u'/' + name; }

private:
    static void write(const QString& path, const QByteArray& contents) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(contents);
    }

    QTemporaryDir root_;
    QString folder_;
    QString boundFile_;
    bool boundFolder_ = false;
    bool ready_ = false;
};

// Reads a file whole; "<missing>" when it cannot be opened.
inline QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Dates a file a minute before this process started, as a leftover of an earlier, killed run.
// (The start time is known to about a second, so the minute keeps well clear of it.)
inline bool leftByAnEarlierRun(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(cyclora::platform::processStartTime().addSecs(-60),
                            QFileDevice::FileModificationTime);
}

// Names in a folder other than the given ones.
inline QStringList strayFiles(const QString& folder, const QStringList& expected) {
    QStringList stray;
    for (const QString& name :
         QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (!expected.contains(name) && name != QStringLiteral("filler"))
            stray.append(name);
    return stray;
}

} // namespace faults
