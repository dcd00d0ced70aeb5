#include "platform/file_writer.h"

#include "platform/bounded_read.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>

#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cyclora::platform {

namespace {

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString failure(const QString& what, const QString& path, int error) {
    return what.arg(QDir::toNativeSeparators(path)) + QStringLiteral(": ") + systemError(error);
}

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// Writes all of bytes, going on after partial writes and interruptions; 0 or the errno.
int writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t done = ::write(fd, data, static_cast<size_t>(left));
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (done == 0)
            return EIO;
        data += done;
        left -= done;
    }
    return 0;
}

int closeChecked(int fd) { return ::close(fd) == 0 || errno == EINTR ? 0 : errno; }

// The descriptor a path names that stands for a stream the process already holds: "-",
// /dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N. Opening those anew would start a second
// file position (or replace a redirected file), so they are written through the held descriptor.
std::optional<int> heldDescriptor(const QString& path) {
    if (path == standardOutputPath || path == QLatin1String("/dev/stdout"))
        return STDOUT_FILENO;
    if (path == QLatin1String("/dev/stderr"))
        return STDERR_FILENO;
    static const QRegularExpression fdPath(
        QRegularExpression::anchoredPattern(QStringLiteral("/(?:dev|proc/self)/fd/(\\d{1,4})")));
    const QRegularExpressionMatch match = fdPath.match(path);
    if (match.hasMatch())
        return match.captured(1).toInt();
    return std::nullopt;
}

// The file a path finally names: symbolic links are written through, not replaced.
QString resolved(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

QString randomTag() {
    return QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                    QLatin1Char('0'));
}

QString temporaryName(const QString& target) {
    return target + u'.' + randomTag() + QStringLiteral(".tmp");
}

// A new file of the writer's own naming beside target: descriptor and name, or the errno.
struct Temporary {
    int fd = -1;
    QString name;
    int error = 0;
};

Temporary createTemporary(const QString& target) {
    Temporary temporary;
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary.name = temporaryName(target);
        temporary.fd = ::open(encoded(temporary.name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (temporary.fd >= 0 || errno != EEXIST)
            break;
    }
    temporary.error = temporary.fd < 0 ? errno : 0;
    return temporary;
}

void syncFolder(const QString& folder) {
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd); // the rename itself on disk; a folder that cannot be synced still has it
        ::close(fd);
    }
}

// `backup` takes the current contents of `target` in one step, so that at every moment both
// names hold a complete file: a hard link keeps the very file; where links are not supported the
// bytes are copied through the writer.
WriteResult keepBackup(const QString& target, const QString& backup) {
    if (QFileInfo(backup).isDir())
        return {failure(QStringLiteral("Cannot keep the backup %1"), backup, EISDIR)};
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString link = temporaryName(backup);
        if (::link(encoded(target).constData(), encoded(link).constData()) != 0) {
            if (errno == EEXIST)
                continue;
            break;
        }
        if (::rename(encoded(link).constData(), encoded(backup).constData()) == 0)
            return {};
        const int error = errno;
        ::unlink(encoded(link).constData());
        return {failure(QStringLiteral("Cannot keep the backup %1"), backup, error)};
    }
    const BoundedRead current = readBoundedFile(target);
    if (current.status != BoundedRead::Status::Ok)
        return {QStringLiteral("Cannot keep the backup %1: %2")
                    .arg(QDir::toNativeSeparators(backup), current.error)};
    return writeFile(backup, current.bytes);
}

WriteResult writeDirectly(int fd, const QString& path, const QByteArray& bytes) {
    if (const int error = writeAll(fd, bytes))
        return {failure(QStringLiteral("Cannot write %1"), path, error)};
    // Pipes and terminals cannot be synced; a device that can is.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
        return {failure(QStringLiteral("Cannot write %1"), path, errno)};
    return {};
}

// Opens a FIFO or device without ever blocking: a FIFO nobody reads gives ENXIO at once, so it is
// tried again for a moment (a reader started beside the program may just be coming) and then
// given up with a message. Once open, writes block as usual, a reader being there.
int openSpecial(const QString& target) {
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + fifoReaderWait;
    for (;;) {
        const int fd =
            ::open(encoded(target).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd >= 0) {
            const int flags = ::fcntl(fd, F_GETFL);
            if (flags != -1)
                ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
            return fd;
        }
        if (errno != ENXIO || std::chrono::steady_clock::now() >= giveUp)
            return -1;
        std::this_thread::sleep_for(20ms);
    }
}

WriteResult writeSpecial(const QString& target, const QByteArray& bytes) {
    const int fd = openSpecial(target);
    if (fd < 0 && errno == ENXIO)
        return {QStringLiteral("Cannot write %1: nothing reads from it")
                    .arg(QDir::toNativeSeparators(target))};
    if (fd < 0)
        return {failure(QStringLiteral("Cannot open %1"), target, errno)};
    WriteResult result = writeDirectly(fd, target, bytes);
    if (const int error = closeChecked(fd); result.ok() && error)
        result.error = failure(QStringLiteral("Cannot write %1"), target, error);
    return result;
}

// New contents synced in a temporary file beside their target, not yet renamed over it.
// `inPlace`: the folder takes no new file but the target is writable, so nothing was staged.
struct Staged {
    WriteResult result;
    QString temporary;
    bool inPlace = false;
};

void discard(const QString& temporary) {
    if (!temporary.isEmpty())
        ::unlink(encoded(temporary).constData());
}

Staged stage(const QString& target, const struct stat* existing, const QByteArray& bytes) {
    Temporary temporary = createTemporary(target);
    if (temporary.fd < 0) {
        const int error = temporary.error;
        if (existing && (error == EACCES || error == EPERM || error == EROFS) &&
            ::access(encoded(target).constData(), W_OK) == 0)
            return {{}, {}, true};
        return {{failure(QStringLiteral("Cannot create a file in %1"),
                         QFileInfo(target).absolutePath(), error)},
                {}};
    }
    const auto fail = [&](int error) {
        if (temporary.fd >= 0)
            ::close(temporary.fd);
        discard(temporary.name);
        return Staged{{failure(QStringLiteral("Cannot write %1"), target, error)}, {}};
    };
    // The new file keeps the old one's permissions.
    if (existing && ::fchmod(temporary.fd, existing->st_mode & 07777) != 0)
        return fail(errno);
    if (const int error = writeAll(temporary.fd, bytes))
        return fail(error);
    if (::fsync(temporary.fd) != 0)
        return fail(errno);
    const int closeError = closeChecked(temporary.fd);
    temporary.fd = -1;
    if (closeError)
        return fail(closeError);
    return {{}, temporary.name};
}

WriteResult commit(const QString& target, const QString& temporary, bool existed,
                   const WriteOptions& options) {
    if (existed && !options.backupPath.isEmpty() && options.backupPath != target) {
        if (WriteResult kept = keepBackup(target, options.backupPath); !kept) {
            discard(temporary);
            return kept;
        }
    }
    if (::rename(encoded(temporary).constData(), encoded(target).constData()) != 0) {
        const int error = errno;
        discard(temporary);
        return {failure(QStringLiteral("Cannot replace %1"), target, error)};
    }
    syncFolder(QFileInfo(target).absolutePath());
    return {};
}

// What a path names for writing: a stream the process holds, a special file, a regular (or
// missing) file, or something refused.
struct Target {
    enum class Kind {
        Held,
        Special,
        Regular,
        Refused
    } kind = Kind::Refused;
    QString path;
    int fd = -1;           // Held
    bool existing = false; // Special and Regular: the path names a file now
    struct stat info {};   // Regular and existing
    WriteResult refusal;   // Refused
};

Target classify(const QString& path) {
    Target target;
    if (path.isEmpty()) {
        target.refusal = {QStringLiteral("No file name given")};
        return target;
    }
    if (const std::optional<int> fd = heldDescriptor(path)) {
        target.kind = Target::Kind::Held;
        target.path = path == standardOutputPath ? QStringLiteral("standard output") : path;
        target.fd = *fd;
        return target;
    }
    target.path = resolved(path);
    if (::stat(encoded(target.path).constData(), &target.info) == 0) {
        if (S_ISDIR(target.info.st_mode))
            target.refusal = {failure(QStringLiteral("Cannot write %1"), target.path, EISDIR)};
        else
            target.kind =
                S_ISREG(target.info.st_mode) ? Target::Kind::Regular : Target::Kind::Special;
        target.existing = true;
        return target;
    }
    if (errno != ENOENT)
        target.refusal = {failure(QStringLiteral("Cannot write %1"), target.path, errno)};
    else
        target.kind = Target::Kind::Regular;
    return target;
}

// A file of the program's own state (a recovery copy, a journal): staged and renamed, never
// written in place, its folder made when missing.
WriteResult writeStateFile(const QString& path, const QByteArray& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return {failure(QStringLiteral("Cannot create the folder %1"), folder, errno)};
    const Target into = classify(path);
    if (into.kind != Target::Kind::Regular)
        return {failure(QStringLiteral("Cannot write %1"), path, EEXIST)};
    const Staged staged = stage(path, into.existing ? &into.info : nullptr, bytes);
    if (staged.inPlace)
        return {failure(QStringLiteral("Cannot create a file in %1"), folder, EACCES)};
    if (!staged.result)
        return staged.result;
    return commit(path, staged.temporary, into.existing, {});
}

// The folder takes no new file but the file is writable: overwrite it, and put the old bytes
// back when the new ones do not all fit. A kill midway would leave neither version, so the old
// one is first kept in the recovery folder, and dropped from there once the new one is on disk.
WriteResult writeInPlace(const QString& target, const QByteArray& bytes) {
    const BoundedRead old = readBoundedFile(target);
    const auto noCopy = [&](const QString& why) {
        return WriteResult{QStringLiteral("Cannot write %1: its folder takes no new file, and "
                                          "no copy of it could be kept first (%2)")
                               .arg(QDir::toNativeSeparators(target), why)};
    };
    if (old.status != BoundedRead::Status::Ok)
        return noCopy(old.error);
    if (WriteResult kept = writeStateFile(recoveryPath(target), old.bytes); !kept)
        return noCopy(kept.error);
    // O_NONBLOCK: should the file have been swapped for a FIFO since it was looked at, the open
    // still returns.
    const int fd =
        ::open(encoded(target).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return {failure(QStringLiteral("Cannot write %1"), target, errno)};
    int error = writeAll(fd, bytes);
    if (!error && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        error = errno;
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (error && old.status == BoundedRead::Status::Ok && ::lseek(fd, 0, SEEK_SET) == 0 &&
        writeAll(fd, old.bytes) == 0) {
        if (::ftruncate(fd, static_cast<off_t>(old.bytes.size())) == 0)
            ::fsync(fd);
    }
    if (const int closeError = closeChecked(fd); !error)
        error = closeError;
    if (error)
        return {failure(QStringLiteral("Cannot write %1"), target, error)};
    ::unlink(encoded(recoveryPath(target)).constData());
    return {};
}

// Writes straight into a target that is not staged.
WriteResult writeUnstaged(const Target& target, const QByteArray& bytes) {
    switch (target.kind) {
    case Target::Kind::Held: return writeDirectly(target.fd, target.path, bytes);
    case Target::Kind::Special: return writeSpecial(target.path, bytes);
    case Target::Kind::Regular: return writeInPlace(target.path, bytes);
    case Target::Kind::Refused: break;
    }
    return target.refusal;
}

} // namespace

QString recoveryFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/cyclora/recovery");
}

QString recoveryPath(const QString& path) {
    // Files of one name from different folders each get their own copy.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(absolute), QCryptographicHash::Sha1).toHex();
    return recoveryFolder() + u'/' + QFileInfo(path).fileName() + u'.' +
           QString::fromLatin1(hash.left(8));
}

bool namesStandardOutput(const QString& path) { return heldDescriptor(path) == STDOUT_FILENO; }

WriteResult writeFile(const QString& path, const QByteArray& bytes, const WriteOptions& options) {
    const Target target = classify(path);
    if (target.kind != Target::Kind::Regular)
        return writeUnstaged(target, bytes);
    const Staged staged = stage(target.path, target.existing ? &target.info : nullptr, bytes);
    if (staged.inPlace)
        return writeUnstaged(target, bytes);
    if (!staged.result)
        return staged.result;
    return commit(target.path, staged.temporary, target.existing, options);
}

FilesWritten writeFiles(const std::vector<FileContent>& files) {
    struct Pending {
        Target target;
        QString temporary; // empty: written straight into the target
    };
    std::vector<Pending> pending;
    const auto failed = [&](std::size_t index, WriteResult result) {
        for (const Pending& p : pending)
            discard(p.temporary);
        return FilesWritten{std::move(result), static_cast<qsizetype>(index)};
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        Pending p{classify(files[i].path), {}};
        if (p.target.kind == Target::Kind::Refused)
            return failed(i, p.target.refusal);
        if (p.target.kind == Target::Kind::Regular) {
            Staged staged =
                stage(p.target.path, p.target.existing ? &p.target.info : nullptr, files[i].bytes);
            if (!staged.inPlace && !staged.result)
                return failed(i, staged.result);
            p.temporary = staged.temporary;
        }
        pending.push_back(std::move(p));
    }
    // Streams, devices and in-place files cannot be taken back: they go once everything else is
    // ready, and before anything is renamed.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (pending[i].temporary.isEmpty()) {
            if (WriteResult written = writeUnstaged(pending[i].target, files[i].bytes); !written)
                return failed(i, written);
        }
    }
    // Two renames or more: a journal names them all first, so that a kill between two of them is
    // completed by the next completeInterruptedSets instead of leaving new files beside old ones.
    // Without a journal (no state folder) the set is still written, as safely as before.
    QByteArray journalLines;
    for (const Pending& p : pending) {
        if (!p.temporary.isEmpty())
            journalLines += QFile::encodeName(p.temporary) + '\t' +
                            QFile::encodeName(p.target.path) + '\n';
    }
    QString journal;
    if (journalLines.count('\n') > 1) {
        journal = recoveryFolder() + QStringLiteral("/set.") + randomTag();
        if (!writeStateFile(journal, journalLines))
            journal.clear();
    }
    const auto done = [&](FilesWritten result) {
        if (!journal.isEmpty())
            ::unlink(encoded(journal).constData());
        return result;
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (pending[i].temporary.isEmpty())
            continue;
        const QString temporary = std::exchange(pending[i].temporary, QString());
        if (WriteResult written =
                commit(pending[i].target.path, temporary, pending[i].target.existing, {});
            !written)
            return done(failed(i, written));
    }
    return done({});
}

int completeInterruptedSets(const QDateTime& before) {
    const QDir folder(recoveryFolder());
    int completed = 0;
    for (const QFileInfo& journal :
         folder.entryInfoList({QStringLiteral("set.*")}, QDir::Files | QDir::Hidden)) {
        static const QRegularExpression name(
            QRegularExpression::anchoredPattern(QStringLiteral("set\\.[0-9a-f]{8}")));
        if (!name.match(journal.fileName()).hasMatch() || journal.lastModified() >= before)
            continue;
        const BoundedRead lines = readBoundedFile(journal.filePath(), 1024 * 1024);
        for (const QByteArray& line : lines.bytes.split('\n')) {
            const QList<QByteArray> names = line.split('\t');
            if (names.size() != 2)
                continue;
            const QString temporary = QFile::decodeName(names[0]);
            const QString target = QFile::decodeName(names[1]);
            // Only a temporary file of this writer, beside its own target, is renamed.
            static const QRegularExpression ours(
                QRegularExpression::anchoredPattern(QStringLiteral("\\.[0-9a-f]{8}\\.tmp")));
            if (!temporary.startsWith(target) ||
                !ours.match(temporary.mid(target.size())).hasMatch())
                continue;
            struct stat info {};
            if (::lstat(encoded(temporary).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
                ::rename(encoded(temporary).constData(), encoded(target).constData()) == 0)
                syncFolder(QFileInfo(target).absolutePath());
        }
        if (QFile::remove(journal.filePath()))
            ++completed;
    }
    return completed;
}

WriteResult writeFile(const QString& path, const std::function<bool(QIODevice&)>& produce,
                      const WriteOptions& options) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!produce(buffer))
        return {QStringLiteral("Cannot write %1: the content could not be made")
                    .arg(QDir::toNativeSeparators(path))};
    return writeFile(path, buffer.data(), options);
}

WriteResult checkWritable(const QString& path) {
    const Target target = classify(path);
    switch (target.kind) {
    case Target::Kind::Refused: return target.refusal;
    case Target::Kind::Held: return {};
    case Target::Kind::Special:
    case Target::Kind::Regular: break;
    }
    if (target.existing) {
        if (::access(encoded(target.path).constData(), W_OK) != 0)
            return {failure(QStringLiteral("Cannot write %1"), target.path, errno)};
        return {};
    }
    const QString folder = QFileInfo(target.path).absolutePath();
    if (::access(encoded(folder).constData(), W_OK) != 0)
        return {failure(QStringLiteral("Cannot create a file in %1"), folder, errno)};
    return {};
}

int removeStaleTemporaryFiles(const QString& path, const QDateTime& before) {
    const QFileInfo info(path);
    const QString prefix = info.fileName() + u'.';
    const QLatin1StringView suffix(".tmp");
    // "<name>.<8 hex digits>.tmp", told by hand: QDir's name filters compile a regular expression
    // on every call, a cost at each start.
    const auto ours = [&](const QString& name) {
        if (name.size() != prefix.size() + 8 + suffix.size() || !name.startsWith(prefix) ||
            !name.endsWith(suffix))
            return false;
        const QStringView digits = QStringView(name).sliced(prefix.size(), 8);
        return std::all_of(digits.begin(), digits.end(), [](QChar c) {
            return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
        });
    };
    int removed = 0;
    QDirIterator entries(info.path(), QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo candidate = entries.fileInfo();
        if (ours(candidate.fileName()) && !candidate.isSymLink() &&
            candidate.lastModified() < before && QFile::remove(candidate.filePath()))
            ++removed;
    }
    return removed;
}

QDateTime processStartTime() {
    // Field 22 of /proc/self/stat: the start in clock ticks after boot; with the time since boot
    // now, that is so long ago (to the tick, where the boot time itself is given in seconds only).
    QFile stat(QStringLiteral("/proc/self/stat"));
    timespec sinceBoot{};
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (stat.open(QIODevice::ReadOnly) && ::clock_gettime(CLOCK_BOOTTIME, &sinceBoot) == 0) {
        const QByteArray self = stat.readAll();
        // After the ")" that ends the program's name the fields start at the third.
        const QList<QByteArray> fields = self.mid(self.lastIndexOf(')') + 2).split(' ');
        const long ticks = ::sysconf(_SC_CLK_TCK);
        if (fields.size() > 19 && ticks > 0) {
            // The end of the tick it started in: a file of a run killed just before is older.
            const qint64 startedMs = (fields[19].toLongLong() + 1) * 1000 / ticks;
            const qint64 nowMs = qint64(sinceBoot.tv_sec) * 1000 + sinceBoot.tv_nsec / 1000000;
            return now.addMSecs(startedMs - nowMs);
        }
    }
    return now;
}

} // namespace cyclora::platform
