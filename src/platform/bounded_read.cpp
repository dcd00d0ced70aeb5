/*
 * Reads a whole file into memory only when it is a regular file within the limit: a stat before
 * opening refuses folders, devices and files already too large, an fstat after opening refuses a
 * non-regular file swapped in since, and the read loop gives up once the bytes gathered would pass
 * the limit.
 */
#include "platform/bounded_read.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cyclora::platform {

namespace {

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

} // namespace

BoundedRead readBoundedFile(const QString& path, qint64 limit) {
    BoundedRead result;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // An empty path counts as missing without asking the system; ENOENT and ENOTDIR likewise leave
    // the status at its default, Missing.
    if (path.isEmpty() || ::stat(name.constData(), &info) != 0) {
        const int error = errno;
        if (path.isEmpty() || error == ENOENT || error == ENOTDIR) {
            result.error = QStringLiteral("no such file");
        } else {
            result.status = BoundedRead::Status::Unreadable;
            result.error = systemError(error);
        }
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = BoundedRead::Status::Refused;
        result.error = S_ISDIR(info.st_mode) ? QStringLiteral("it is a folder")
                                             : QStringLiteral("it is not a regular file");
        return result;
    }
    // Used both before opening and midway through the read; it clears any bytes gathered, so a
    // refused result holds none. The MB figure rounds down: the default 64 MiB limit reads 64.
    const auto tooLarge = [&] {
        result.status = BoundedRead::Status::Refused;
        result.error = QStringLiteral("it is larger than %1 MB").arg(limit / (1024 * 1024));
        result.bytes.clear();
        return result;
    };
    if (info.st_size > limit)
        return tooLarge();

    // O_NONBLOCK: should the file have been swapped for a FIFO since the check, open still returns.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        result.status = BoundedRead::Status::Unreadable;
        result.error = systemError(errno);
        return result;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        result.status = BoundedRead::Status::Refused;
        result.error = QStringLiteral("it is not a regular file");
        return result;
    }
    // Reserving st_size spares regrowth in the usual case; the limit is still checked on every
    // chunk.
    result.bytes.reserve(static_cast<qsizetype>(opened.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // An interrupted read is retried; any other error discards the partial bytes.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            result.status = BoundedRead::Status::Unreadable;
            result.error = systemError(error);
            result.bytes.clear();
            return result;
        }
        // Zero bytes means end of file, so an empty file gives Ok with no bytes.
        if (got == 0)
            break;
        // A file that grows while it is read is held to the same limit.
        if (result.bytes.size() + got > limit) {
            ::close(fd);
            return tooLarge();
        }
        result.bytes.append(buffer, static_cast<qsizetype>(got));
    }
    ::close(fd);
    result.status = BoundedRead::Status::Ok;
    return result;
}

} // namespace cyclora::platform
