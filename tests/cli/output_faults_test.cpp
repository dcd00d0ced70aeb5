// The command line's outputs on full disks, into FIFOs and devices, and with one output refused:
// an exit code of 0 only when every output was written, and no output replaced by a regular file
// or written when another one is refused.
#include "cli_runner.h"
#include "file_faults.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <thread>

#include <sys/stat.h>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

const QStringList forecast{s("forecast"),   s("--birth"), s("07.03.1970"), s("--name"),
                           s("Ann"),        s("--from"),  s("01.03.2007"), s("--today"),
                           s("01.03.2007"), s("--kind"),  s("critical"),   s("--count"),
                           s("3")};

bool isFifo(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

QProcessEnvironment isolated(const QTemporaryDir& dir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(s("CYCLORA_REGISTRY"), dir.filePath(s("cyclora.reg")));
    return env;
}

void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(CliOutputs, EveryFailedOrRefusedOutputExitsTwoAndChangesNothing) {
    const struct Case {
        const char* what;
        QStringList outputs; // {IN} stands for the test's folder
        int exitCode;
    } cases[] = {
        {"report into a missing folder", {s("--out"), s("{IN}/no/r.htm")}, 2},
        {"calendar into a missing folder, after a good report",
         {s("--out"), s("{IN}/r.htm"), s("--ics"), s("{IN}/no/x.ics")},
         2},
        {"report into a folder path", {s("--out"), s("{IN}")}, 2},
        {"report into a full device", {s("--out"), s("/dev/full")}, 2},
        {"calendar into a full device, after a good report",
         {s("--out"), s("{IN}/r.htm"), s("--ics"), s("/dev/full")},
         2},
        {"calendar into a full device", {s("--ics"), s("/dev/full")}, 2},
        {"two outputs on standard output", {s("--out"), s("-"), s("--ics"), s("-")}, 2},
        {"a file output and JSON on standard output", {s("--ics"), s("-"), s("--json")}, 2},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        put(dir.filePath(s("r.htm")), "older report");
        QStringList args = forecast;
        for (const QString& output : c.outputs)
            args.append(QString(output).replace(s("{IN}"), dir.path()));
        const CliResult r = runCli(args, isolated(dir));
        EXPECT_EQ(r.exitCode, c.exitCode) << c.what << ": " << r.err.toStdString();
        EXPECT_FALSE(r.err.isEmpty()) << c.what;
        EXPECT_EQ(faults::contents(dir.filePath(s("r.htm"))), QByteArray("older report")) << c.what;
        EXPECT_EQ(faults::strayFiles(dir.path(), {s("r.htm"), s("cyclora.reg")}), QStringList())
            << c.what;
        EXPECT_TRUE(QFileInfo(s("/dev/full")).exists());
    }
}

// Outputs under 16 KB on a full disk exited 0 with a 0-byte or cut file, the old one gone.
TEST(CliOutputs, AFullDiskExitsTwoAndKeepsTheOlderFiles) {
    for (const char* option : {"--out", "--ics"}) {
        QTemporaryDir home;
        faults::FullFolder full;
        const QString file = full.filePath(s("older"));
        put(file, "older contents");
        full.fill();
        const CliResult r = runCli(forecast + QStringList{s(option), file}, isolated(home));
        full.lift();
        EXPECT_EQ(r.exitCode, 2) << option << ": " << r.err.toStdString();
        EXPECT_EQ(faults::contents(file), QByteArray("older contents")) << option;
        EXPECT_EQ(faults::strayFiles(full.path(), {s("older")}), QStringList()) << option;
    }

    // The calendar on a full disk after a report that fits: the report stays the older one too.
    QTemporaryDir home;
    faults::FullFolder full;
    if (!full.isTmpfs())
        GTEST_SKIP() << "no small tmpfs here; a file size limit would stop the report too";
    const QString report = home.filePath(s("r.htm"));
    put(report, "older report");
    full.fill();
    const CliResult r =
        runCli(forecast + QStringList{s("--out"), report, s("--ics"), full.filePath(s("x.ics"))},
               isolated(home));
    full.lift();
    EXPECT_EQ(r.exitCode, 2) << r.err.toStdString();
    EXPECT_EQ(faults::contents(report), QByteArray("older report"));
    EXPECT_EQ(faults::strayFiles(home.path(), {s("r.htm")}), QStringList());
}

// forecast --out FIFO with nothing reading it never returned.
TEST(CliOutputs, AFifoNobodyReadsIsAnErrorNotAHang) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(s("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const CliResult r = runCli(forecast + QStringList{s("--out"), fifo}, isolated(dir));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(s("nothing reads from it"))) << r.err.toStdString();
    EXPECT_TRUE(isFifo(fifo));
}

// A FIFO, standard output and a redirected /dev/stdout became regular files; the JSON that should
// have gone to standard output was lost.
TEST(CliOutputs, StreamsAreWrittenIntoNotReplaced) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(s("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray received;
    std::thread reader([&] {
        QFile in(fifo);
        if (in.open(QIODevice::ReadOnly))
            received = in.readAll();
    });
    const CliResult toFifo =
        runCli(forecast + QStringList{s("--ics"), fifo, s("--json")}, isolated(dir));
    reader.join();
    EXPECT_EQ(toFifo.exitCode, 0) << toFifo.err.toStdString();
    EXPECT_TRUE(received.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(isFifo(fifo));
    EXPECT_TRUE(toFifo.out.startsWith(s("{"))) << "the JSON still on standard output";

    for (const char* stdoutName : {"-", "/dev/stdout"}) {
        const CliResult r =
            runCli(forecast + QStringList{s("--ics"), s(stdoutName)}, isolated(dir));
        EXPECT_EQ(r.exitCode, 0) << stdoutName << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith(s("BEGIN:VCALENDAR\r\n"))) << stdoutName;
        EXPECT_TRUE(r.out.endsWith(s("END:VCALENDAR\r\n"))) << stdoutName << ": no table after it";
    }

    // Standard output redirected to a file: the report goes into that file, which stays the one
    // the shell opened.
    const QString redirected = dir.filePath(s("redirected.htm"));
    QProcess process;
    process.setProcessEnvironment(isolated(dir));
    process.setStandardOutputFile(redirected);
    process.start(QStringLiteral(CYCLORA_CLI_PATH),
                  forecast + QStringList{s("--out"), s("/dev/stdout")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(faults::contents(redirected).startsWith("<html>"));

    // Standard output on a full device: no success.
    QProcess full;
    full.setProcessEnvironment(isolated(dir));
    full.setStandardOutputFile(s("/dev/full"));
    full.start(QStringLiteral(CYCLORA_CLI_PATH), forecast + QStringList{s("--json")});
    ASSERT_TRUE(full.waitForFinished(60000));
    EXPECT_EQ(full.exitCode(), 2);
}

// people --db /dev/zero ended in bad_alloc, a FIFO hung, a huge sparse file took gigabytes.
TEST(CliOutputs, DatabasesTheReaderRefusesEndWithAMessage) {
    QTemporaryDir dir;
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(s("fifo.rec"))).constData(), 0600), 0);
    {
        QFile sparse(dir.filePath(s("huge.rec")));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(64 * 1024 * 1024 + 1));
    }
    for (const QString& db :
         {s("/dev/zero"), dir.filePath(s("fifo.rec")), dir.filePath(s("huge.rec"))}) {
        const CliResult r = runCli({s("people"), s("--db"), db}, isolated(dir));
        EXPECT_EQ(r.exitCode, 2) << db.toStdString();
        EXPECT_TRUE(r.err.contains(s("cannot read the names database"))) << r.err.toStdString();
    }
}

// Killed runs left their temporary files beside the outputs for ever.
TEST(CliOutputs, TemporaryFilesOfKilledRunsAreRemoved) {
    QTemporaryDir dir;
    const QString report = dir.filePath(s("r.htm"));
    const QString calendar = dir.filePath(s("c.ics"));
    for (const QString& left : {report + s(".0123abcd.tmp"), calendar + s(".fedcba98.tmp")}) {
        put(left, "half a file");
        ASSERT_TRUE(faults::leftByAnEarlierRun(left));
    }
    put(report + s(".notours.tmp"), "someone else's");
    QProcessEnvironment env = isolated(dir);
    env.insert(s("XDG_STATE_HOME"), dir.filePath(s("state")));
    const CliResult r =
        runCli(forecast + QStringList{s("--out"), report, s("--ics"), calendar}, env);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(faults::strayFiles(dir.path(), {s("r.htm"), s("c.ics"), s("r.htm.notours.tmp"),
                                              s("cyclora.reg")}),
              QStringList());
}

// A kill between the two renames left a new report beside the old calendar; the journal lets
// the next run finish the set, so after it report and calendar always belong together.
TEST(CliOutputs, AfterAKillTheNextRunLeavesReportAndCalendarOfOneRun) {
    QTemporaryDir dir;
    const QString state = dir.filePath(s("state"));
    QProcessEnvironment env = isolated(dir);
    env.insert(s("XDG_STATE_HOME"), state);
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    const QString report = dir.filePath(s("r.htm"));
    const QString calendar = dir.filePath(s("c.ics"));
    const auto args = [&](int version) {
        QStringList a = forecast;
        a[a.indexOf(s("--from")) + 1] = version == 0 ? s("01.03.2007") : s("01.03.2008");
        return a + QStringList{s("--out"), report, s("--ics"), calendar};
    };
    std::pair<QByteArray, QByteArray> sets[2];
    for (int version : {0, 1}) {
        ASSERT_EQ(runCli(args(version), env).exitCode, 0);
        sets[version] = {faults::contents(report), faults::contents(calendar)};
    }
    ASSERT_NE(sets[0], sets[1]);

    std::mt19937 random(20070301);
    std::uniform_int_distribution<int> waitMs(0, 50);
    int mixedBeforeTheNextRun = 0;
    for (int round = 0; round < 40; ++round) {
        QProcess cli;
        cli.setProcessEnvironment(env);
        cli.start(cliBinaryPath(), args(round % 2));
        ASSERT_TRUE(cli.waitForStarted(10000));
        QThread::msleep(static_cast<unsigned long>(waitMs(random)));
        cli.kill();
        ASSERT_TRUE(cli.waitForFinished(10000));
        const std::pair written{faults::contents(report), faults::contents(calendar)};
        if (written != sets[0] && written != sets[1])
            ++mixedBeforeTheNextRun;
        // What the next run does first.
        cyclora::platform::completeInterruptedSets(QDateTime::currentDateTimeUtc().addSecs(1));
        const std::pair finished{faults::contents(report), faults::contents(calendar)};
        EXPECT_TRUE(finished == sets[0] || finished == sets[1]) << "round " << round;
    }
    qunsetenv("XDG_STATE_HOME");
    RecordProperty("mixedBeforeTheNextRun", mixedBeforeTheNextRun);
    ASSERT_EQ(runCli(args(0), env).exitCode, 0);
    EXPECT_EQ(faults::strayFiles(dir.path(), {s("r.htm"), s("c.ics"), s("cyclora.reg")}),
              QStringList());
}
