#pragma once
// Every file the program writes goes through writeFile, so no write is reported as done unless
// every byte reached the disk:
// - a regular file (or a missing one) is written to a temporary file beside it, flushed and synced,
//   then renamed over it; an interrupted or failed write leaves the old file whole;
// - where the folder takes no new file but the file itself is writable, the file is rewritten in
//   place (its old contents are put back if that fails), its old contents first kept under
//   recoveryPath until the new ones are on disk, so that a kill midway leaves one of the two whole;
// - anything else (a FIFO, a device, "-" for standard output) is written into directly and never
//   replaced by a regular file; a FIFO that nothing reads is an error after fifoReaderWait, never
//   a hang.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>
#include <vector>

class QIODevice;

namespace cyclora::platform {

// Empty error: written.
struct WriteResult {
    QString error;

    bool ok() const { return error.isEmpty(); }
    explicit operator bool() const { return ok(); }
};

struct WriteOptions {
    // When set and a regular file is replaced, its previous contents stay under this name.
    QString backupPath;
};

// How long a FIFO is given to find a reader.
inline constexpr std::chrono::milliseconds fifoReaderWait{2000};

// Where the old contents of a file rewritten in place are kept meanwhile:
// $XDG_STATE_HOME/cyclora/recovery (~/.local/state/cyclora/recovery) and the file's name with a
// mark of its folder, "db.rec.1a2b3c4d".
QString recoveryFolder();
QString recoveryPath(const QString& path);

// The path that names standard output.
inline const QString standardOutputPath = QStringLiteral("-");
// "-", /dev/stdout, /dev/fd/1 or /proc/self/fd/1.
bool namesStandardOutput(const QString& path);

WriteResult writeFile(const QString& path, const QByteArray& bytes,
                      const WriteOptions& options = {});
// For content produced by a writer that takes a device; false from it is a failed write.
WriteResult writeFile(const QString& path, const std::function<bool(QIODevice&)>& produce,
                      const WriteOptions& options = {});

struct FileContent {
    QString path;
    QByteArray bytes;
};

struct FilesWritten {
    WriteResult result;
    qsizetype failedIndex = -1; // the file result's error is about

    explicit operator bool() const { return result.ok(); }
};

// Several files as one set: every regular file is first written and synced beside its target,
// and only when all are ready are they renamed into place, so a failure (the second file on a full
// disk) replaces none of them. Streams and devices are written after the staging, before the
// renames. The renames are first named in a journal in the recovery folder ("set.<8 hex>").
FilesWritten writeFiles(const std::vector<FileContent>& files);

// Finishes the sets whose writing was killed between two renames (journals last changed before
// `before`): every file of such a set still waiting beside its target is renamed into place, so
// the set is whole again. Returns how many sets were finished.
int completeInterruptedSets(const QDateTime& before);

// Whether writeFile could write there, without changing anything: so a command with several
// outputs refuses before it writes the first.
WriteResult checkWritable(const QString& path);

// Temporary files of this writer beside path ("<name>.<8 hex digits>.tmp") that were last changed
// before `before`: what a killed write left. Returns how many were removed.
int removeStaleTemporaryFiles(const QString& path, const QDateTime& before);

// When the running process started (the end of the clock tick it started in); temporary files
// older than this belong to earlier runs.
QDateTime processStartTime();

} // namespace cyclora::platform
