#pragma once
// Reading a whole file the program keeps (settings, names database): only a regular file, and only
// up to a size far above any real one, so a device, a FIFO or a huge file gives a message instead
// of an endless read, a hang or running out of memory.
#include <QByteArray>
#include <QString>

namespace cyclora::platform {

inline constexpr qint64 maxReadBytes = 64 * 1024 * 1024;

struct BoundedRead {
    enum class Status {
        Ok,
        Missing,    // nothing at the path
        Refused,    // not a regular file, or larger than the limit; left untouched
        Unreadable, // a regular file that could not be opened or read
    };
    Status status = Status::Missing;
    QByteArray bytes;
    QString error; // why, when not Ok
};

BoundedRead readBoundedFile(const QString& path, qint64 limit = maxReadBytes);

} // namespace cyclora::platform
