// The one file writer and the bounded reader, against full disks, read-only folders, FIFOs,
// devices and leftovers of killed writes.
#include "file_faults.h"
#include "platform/bounded_read.h"
#include "platform/file_writer.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <thread>
#include <utime.h>

using namespace cyclora::platform;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

bool isFifo(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

} // namespace

TEST(FileWriter, ReplacesRegularFilesKeepingModeBackupAndLinks) {
    QTemporaryDir dir;
    const QString file = dir.filePath(s("a.txt"));
    ASSERT_TRUE(writeFile(file, "first"));
    EXPECT_EQ(faults::contents(file), QByteArray("first"));

    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(writeFile(file, "second", {dir.filePath(s("a.bak"))}));
    EXPECT_EQ(faults::contents(file), QByteArray("second"));
    EXPECT_EQ(faults::contents(dir.filePath(s("a.bak"))), QByteArray("first"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);

    // Through a link the linked file changes; the link stays a link.
    ASSERT_TRUE(QFile::link(file, dir.filePath(s("link.txt"))));
    ASSERT_TRUE(writeFile(dir.filePath(s("link.txt")), "third"));
    EXPECT_TRUE(QFileInfo(dir.filePath(s("link.txt"))).isSymLink());
    EXPECT_EQ(faults::contents(file), QByteArray("third"));

    // Content made by a writer to a device.
    ASSERT_TRUE(writeFile(file, [](QIODevice& device) { return device.write("fourth") == 6; }));
    EXPECT_EQ(faults::contents(file), QByteArray("fourth"));
    EXPECT_FALSE(writeFile(file, [](QIODevice&) { return false; }));
    EXPECT_EQ(faults::contents(file), QByteArray("fourth"));

    EXPECT_EQ(faults::strayFiles(dir.path(), {s("a.txt"), s("a.bak"), s("link.txt")}),
              QStringList());
}

TEST(FileWriter, RefusesWhatItCannotWrite) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(s("folder")));
    const struct Case {
        const char* name;
        const char* why;
    } cases[] = {{"folder", "is a folder"}, {"missing/x.txt", "no such folder"}, {"", "no name"}};
    for (const Case& c : cases) {
        const QString path = *c.name ? dir.filePath(s(c.name)) : QString();
        EXPECT_FALSE(writeFile(path, "x")) << c.why;
        EXPECT_FALSE(checkWritable(path)) << c.why;
    }
    EXPECT_TRUE(checkWritable(dir.filePath(s("new.txt"))));
    EXPECT_TRUE(QFileInfo(dir.filePath(s("folder"))).isDir());
}

// The fault behind an emptied settings file and 0-byte reports: a write that fails for want of
// room was followed by the rename all the same.
TEST(FileWriter, FullDiskLeavesTheOldFileAndNoTemporary) {
    faults::FullFolder full;
    const QString file = full.filePath(s("cyclora.reg"));
    const QByteArray old(608, 'o');
    put(file, old);
    full.fill();
    const WriteResult result = writeFile(file, QByteArray(20000, 'n'), {file + s(".bak")});
    full.lift();
    EXPECT_FALSE(result) << (full.isTmpfs() ? "tmpfs" : "file size limit");
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(faults::contents(file), old);
    EXPECT_EQ(faults::strayFiles(full.path(), {s("cyclora.reg")}), QStringList());
}

TEST(FileWriter, ReadOnlyFolderWritesTheFileInPlace) {
    faults::ReadOnlyFolder folder(s("db.rec"), "old contents, longer than the new");
    if (!folder.ready())
        GTEST_SKIP() << "no read-only folder can be made here";
    const QString file = folder.filePath(s("db.rec"));
    ASSERT_TRUE(writeFile(file, "new", {folder.filePath(s("db.bak"))}));
    EXPECT_EQ(faults::contents(file), QByteArray("new"));
    EXPECT_FALSE(writeFile(folder.filePath(s("other.rec")), "x")) << "no new file can go there";
    EXPECT_TRUE(checkWritable(file));
    EXPECT_FALSE(checkWritable(folder.filePath(s("other.rec"))));
}

// The old contents are kept in the recovery folder while the file is rewritten in place: without
// that copy there is no rewriting, and after a good one there is no copy.
TEST(FileWriter, InPlaceOnlyWithACopyInTheRecoveryFolder) {
    faults::ReadOnlyFolder folder(s("db.rec"), "old contents");
    if (!folder.ready())
        GTEST_SKIP() << "no read-only folder can be made here";
    const QString file = folder.filePath(s("db.rec"));
    QTemporaryDir state;
    const QString notAFolder = state.filePath(s("file"));
    ASSERT_TRUE(writeFile(notAFolder, "x"));

    qputenv("XDG_STATE_HOME", QFile::encodeName(notAFolder));
    const WriteResult refused = writeFile(file, "new");
    EXPECT_TRUE(refused.error.startsWith(
        s("Cannot write ") + file +
        s(": its folder takes no new file, and no copy of it could be kept first (")))
        << refused.error.toStdString();
    EXPECT_EQ(faults::contents(file), QByteArray("old contents"));

    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    EXPECT_EQ(recoveryFolder(), state.path() + s("/cyclora/recovery"));
    EXPECT_TRUE(writeFile(file, "new"));
    EXPECT_EQ(faults::contents(file), QByteArray("new"));
    EXPECT_TRUE(QDir(recoveryFolder()).isEmpty());
    qunsetenv("XDG_STATE_HOME");
    EXPECT_EQ(recoveryFolder(), QDir::homePath() + s("/.local/state/cyclora/recovery"));
}

TEST(FileWriter, WritesIntoFifosAndDevicesWithoutReplacingThem) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(s("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray received;
    std::thread reader([&] {
        QFile in(fifo);
        if (in.open(QIODevice::ReadOnly))
            received = in.readAll();
    });
    const WriteResult written = writeFile(fifo, "through the pipe");
    reader.join();
    EXPECT_TRUE(written) << written.error.toStdString();
    EXPECT_EQ(received, QByteArray("through the pipe"));
    EXPECT_TRUE(isFifo(fifo));

    // A device that is always full reports it, and stays a device.
    const WriteResult full = writeFile(s("/dev/full"), "x");
    EXPECT_FALSE(full);
    EXPECT_TRUE(QFileInfo(s("/dev/full")).exists());
    EXPECT_TRUE(writeFile(s("/dev/null"), "x"));
    EXPECT_FALSE(QFileInfo(s("/dev/null")).isFile() && QFileInfo(s("/dev/null")).size() > 0);
}

// A set killed between its two renames left a new report beside the old calendar for good: its
// journal lets the next run finish it. Only this writer's temporary files beside their own
// targets are renamed, and only for journals of runs before this one.
TEST(FileWriter, ASetKilledBetweenItsRenamesIsFinishedLater) {
    QTemporaryDir dir;
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    const QString report = dir.filePath(s("r.htm"));
    const QString calendar = dir.filePath(s("c.ics"));
    const QString waiting = calendar + s(".1234abcd.tmp");
    const QString stranger = dir.filePath(s("x.txt"));
    put(report, "new report"); // renamed before the kill
    put(calendar, "old days");
    put(waiting, "new days");
    put(stranger, "not ours");
    QDir().mkpath(recoveryFolder());
    const QString journal = recoveryFolder() + s("/set.0badcafe");
    put(journal, QFile::encodeName(report + s(".0000abcd.tmp\t") + report + s("\n") + waiting +
                                   s("\t") + calendar + s("\n") + stranger + s("\t") + report +
                                   s("\n")));
    const QString later = recoveryFolder() + s("/set.12345678");
    put(later, QFile::encodeName(waiting + s("\t") + calendar + s("\n")));
    {
        // Clearly after this process started (its start is known to a second or so).
        QFile file(later);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                    file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(60),
                                     QFileDevice::FileModificationTime));
    }

    ASSERT_TRUE(faults::leftByAnEarlierRun(journal));
    EXPECT_EQ(completeInterruptedSets(processStartTime()), 1);
    EXPECT_EQ(faults::contents(report), QByteArray("new report"));
    EXPECT_EQ(faults::contents(calendar), QByteArray("new days"));
    EXPECT_EQ(faults::contents(stranger), QByteArray("not ours"));
    EXPECT_EQ(faults::strayFiles(dir.path(), {s("r.htm"), s("c.ics"), s("x.txt")}), QStringList());
    EXPECT_EQ(QDir(recoveryFolder()).entryList(QDir::Files), QStringList{s("set.12345678")})
        << "a set still being written by another run is left alone";

    // A whole set written leaves no journal.
    ASSERT_TRUE(writeFiles({{report, "newer report"}, {calendar, "newer days"}}));
    EXPECT_EQ(QDir(recoveryFolder()).entryList(QDir::Files), QStringList{s("set.12345678")});
    qunsetenv("XDG_STATE_HOME");
}

// A FIFO that nothing reads blocked the writer for good.
TEST(FileWriter, AFifoNobodyReadsIsAnErrorNotAHang) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(s("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const WriteResult alone = writeFile(fifo, "nobody listens");
    EXPECT_EQ(alone.error, s("Cannot write ") + fifo + s(": nothing reads from it"));
    const FilesWritten set = writeFiles({{dir.filePath(s("report.htm")), "report"}, {fifo, "x"}});
    EXPECT_FALSE(set);
    EXPECT_EQ(set.failedIndex, 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(s("report.htm")))) << "none of the set written";
    EXPECT_TRUE(isFifo(fifo));
}

// A set of files is written whole or not at all: the first file of a set whose second failed was
// left replaced.
TEST(FileWriter, ASetIsWrittenWholeOrNotAtAll) {
    QTemporaryDir dir;
    const QString first = dir.filePath(s("report.htm"));
    const QString second = dir.filePath(s("days.ics"));
    put(first, "older report");

    // The second fails while the first is staged (a missing folder, a full device), or while both
    // are staged (a full disk).
    faults::FullFolder full;
    const QString onFullDisk = full.filePath(s("days.ics"));
    put(onFullDisk, "older days");
    const struct Case {
        const char* what;
        QString failing;
    } cases[] = {
        {"missing folder", dir.filePath(s("no/days.ics"))},
        {"full device", s("/dev/full")},
        {"full disk", onFullDisk},
    };
    for (const Case& c : cases) {
        if (c.failing == onFullDisk && !full.isTmpfs())
            continue; // a file size limit would stop the first file too
        full.fill();
        const FilesWritten written = writeFiles({{first, "new report"}, {c.failing, "new days"}});
        full.lift();
        EXPECT_FALSE(written) << c.what;
        EXPECT_EQ(written.failedIndex, 1) << c.what;
        EXPECT_FALSE(written.result.error.isEmpty()) << c.what;
        EXPECT_EQ(faults::contents(first), QByteArray("older report")) << c.what;
        EXPECT_EQ(faults::strayFiles(dir.path(), {s("report.htm")}), QStringList()) << c.what;
    }
    EXPECT_EQ(faults::contents(onFullDisk), QByteArray("older days"));
    EXPECT_EQ(faults::strayFiles(full.path(), {s("days.ics")}), QStringList());

    const FilesWritten written = writeFiles({{first, "new report"}, {second, "new days"}});
    ASSERT_TRUE(written) << written.result.error.toStdString();
    EXPECT_EQ(faults::contents(first), QByteArray("new report"));
    EXPECT_EQ(faults::contents(second), QByteArray("new days"));
    EXPECT_EQ(faults::strayFiles(dir.path(), {s("report.htm"), s("days.ics")}), QStringList());
}

TEST(FileWriter, RemovesOnlyItsOwnStaleTemporaryFiles) {
    QTemporaryDir dir;
    const QString file = dir.filePath(s("db.rec"));
    const QStringList names{s("db.rec"),
                            s("db.rec.0badf00d.tmp"),
                            s("db.rec.1234abcd.tmp"),
                            s("db.rec.backup"),
                            s("db.rec.XYZ12345.tmp"),
                            s("db.rec.0BADF00D.tmp"),
                            s("db.rec.0badf00.tmp"),
                            s("db.rec.0badf00d0.tmp"),
                            s("db.rec.0badf00d.TMP"),
                            s("xdb.rec.0badf00d.tmp"),
                            s("other.0badf00d.tmp")};
    for (const QString& name : names)
        put(dir.filePath(name), "x");
    // All but one were left before this run began.
    const QDateTime started = processStartTime();
    // The start time is known to about a second; keep every stamp well clear of it.
    for (const QString& name : names) {
        const qint64 stamp =
            started.toSecsSinceEpoch() + (name == s("db.rec.1234abcd.tmp") ? 60 : -60);
        const utimbuf times{stamp, stamp};
        ASSERT_EQ(::utime(QFile::encodeName(dir.filePath(name)).constData(), &times), 0);
    }
    EXPECT_EQ(removeStaleTemporaryFiles(file, started), 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{s("db.rec"), s("db.rec.0BADF00D.tmp"), s("db.rec.0badf00.tmp"),
                           s("db.rec.0badf00d.TMP"), s("db.rec.0badf00d0.tmp"),
                           s("db.rec.1234abcd.tmp"), s("db.rec.XYZ12345.tmp"), s("db.rec.backup"),
                           s("other.0badf00d.tmp"), s("xdb.rec.0badf00d.tmp")}));
    // Measured from the kernel's clock ticks since boot: right to about a second either way.
    EXPECT_LE(started, QDateTime::currentDateTimeUtc().addSecs(2));
    EXPECT_GT(started, QDateTime::currentDateTimeUtc().addDays(-1));
}

TEST(BoundedRead, OnlyRegularFilesWithinTheLimit) {
    QTemporaryDir dir;
    put(dir.filePath(s("small")), "content");
    {
        QFile sparse(dir.filePath(s("sparse")));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(maxReadBytes + 1)); // a hole: no disk needed
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(s("fifo"))).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(s("folder")));
    using Status = BoundedRead::Status;
    const struct Case {
        QString path;
        Status status;
    } cases[] = {
        {dir.filePath(s("small")), Status::Ok},
        {dir.filePath(s("missing")), Status::Missing},
        {dir.filePath(s("sparse")), Status::Refused},
        {dir.filePath(s("fifo")), Status::Refused},
        {s("/dev/zero"), Status::Refused},
        {dir.filePath(s("folder")), Status::Refused},
    };
    for (const Case& c : cases) {
        const BoundedRead read = readBoundedFile(c.path);
        EXPECT_EQ(read.status, c.status) << c.path.toStdString();
        EXPECT_EQ(read.error.isEmpty(), c.status == Status::Ok) << c.path.toStdString();
    }
    EXPECT_EQ(readBoundedFile(dir.filePath(s("small"))).bytes, QByteArray("content"));
    EXPECT_EQ(readBoundedFile(dir.filePath(s("small")), 3).status, Status::Refused);
}
