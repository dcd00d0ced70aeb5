// Kills a process that keeps saving the database, at random moments, and checks that the file
// and its backup are each one complete version after every kill.
#include "namesdb/database_files.h"
#include "namesdb/database_format.h"
#include "file_faults.h"
#include "namesdb_fixture.h"
#include "save_loop_contents.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <random>

#include <sys/resource.h>

using namespace cyclora::namesdb;

TEST_F(NamesDbTest, SaveSurvivesBeingKilledAtAnyMoment) {
    // These are the only two valid contents; whatever a kill interrupts, db.rec and db.bak must
    // each equal one of them.
    const QByteArray versions[2] = {formatDatabase(saveLoopDatabase(0)),
                                    formatDatabase(saveLoopDatabase(1))};
    const QString dbPath = path("db.rec");
    // Saving once in each version before the loop means the folder already holds a saved database
    // before the first kill.
    ASSERT_TRUE(saveDatabase(saveLoopDatabase(0), dbPath));
    ASSERT_TRUE(saveDatabase(saveLoopDatabase(1), dbPath));

    std::mt19937 random(20050307);
    std::uniform_int_distribution<int> waitMs(0, 60);
    int strayFiles = 0;
    for (int round = 0; round < 30; ++round) {
        QProcess saver;
        saver.start(QStringLiteral(CYCLORA_SAVE_LOOP_PATH), {dbPath});
        // This waits for the saver's first output, then kills it after a random 0 to 60 ms.
        ASSERT_TRUE(saver.waitForReadyRead(10000)) << "round " << round;
        QThread::msleep(static_cast<unsigned long>(waitMs(random)));
        saver.kill(); // SIGKILL
        ASSERT_TRUE(saver.waitForFinished(10000));
        // CrashExit shows the kill stopped the saver, not a normal end.
        ASSERT_EQ(saver.exitStatus(), QProcess::CrashExit)
            << "the saver stopped by itself, round " << round;

        for (const char* name : {"db.rec", "db.bak"}) {
            const QByteArray content = readBytes(name);
            EXPECT_TRUE(content == versions[0] || content == versions[1])
                << name << " incomplete after round " << round << " (" << content.size()
                << " bytes)";
        }
        // A kill may leave a temporary file behind; the next start clears it, so they never pile
        // up.
        const QStringList all =
            QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        // db.rec and db.bak plus at most two leftovers are allowed; hidden and system entries are
        // counted too.
        EXPECT_LE(all.size(), 4) << all.join(QLatin1Char(' ')).toStdString();
        // The most leftovers seen in any round is recorded as a test property.
        strayFiles = std::max(strayFiles, static_cast<int>(all.size()) - 2);
    }
    RecordProperty("mostStrayFiles", strayFiles);
}

// Where the folder takes no new file the database is rewritten in place; a kill midway left the
// new data's start over the old file's tail, and neither version anywhere.
class InPlaceKillTest : public NamesDbTest {
protected:
    void SetUp() override {
        // The read-only folder starts with db.rec holding small_. XDG_STATE_HOME is set to a
        // temporary folder here and passed to the saver, so both processes use the same state
        // folder.
        ASSERT_TRUE(folder_.ready()) << "no read-only folder can be made here";
        qputenv("XDG_STATE_HOME", QFile::encodeName(state_.path()));
    }
    void TearDown() override { qunsetenv("XDG_STATE_HOME"); }

    QString dbPath() const { return folder_.filePath(QStringLiteral("db.rec")); }
    QByteArray recoveryCopy() const {
        return faults::contents(cyclora::platform::recoveryPath(dbPath()));
    }
    void startSaver(QProcess& saver, rlim_t fileSizeLimit = RLIM_INFINITY) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_STATE_HOME"), state_.path());
        saver.setProcessEnvironment(env);
        // The modifier runs in the child before the saver starts, so RLIMIT_FSIZE limits only the
        // saver. Writing past that limit raises SIGXFSZ, which ends the process.
        saver.setChildProcessModifier([fileSizeLimit] {
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        saver.start(QStringLiteral(CYCLORA_SAVE_LOOP_PATH), {dbPath()});
    }

    QTemporaryDir state_;
    // small_ is parsed and then formatted, so it matches exactly what formatDatabase writes.
    const QByteArray small_ = formatDatabase(NamesDatabase(parseDatabaseText(
        "#My profiles\r\nMe|01.01.1980|M\r\n#Celebrities\r\nStar|01.01.1950|F\r\n")));
    faults::ReadOnlyFolder folder_{QStringLiteral("db.rec"), small_};
};

// The limit on file sizes ends the saver (SIGXFSZ) a known number of bytes into the overwrite.
TEST_F(InPlaceKillTest, AKillMidwayLeavesTheOldVersionInTheRecoveryFolder) {
    QProcess saver;
    // A 4096-byte limit on file size stops the saver once the overwrite reaches that size.
    startSaver(saver, 4096);
    ASSERT_TRUE(saver.waitForFinished(10000));
    ASSERT_EQ(saver.exitStatus(), QProcess::CrashExit) << "the saver should die writing";
    EXPECT_EQ(faults::contents(dbPath()).size(), 4096) << "stopped in the middle";
    // The recovery copy still holds the whole old content, so the old version survives the cut-off
    // overwrite.
    EXPECT_EQ(recoveryCopy(), small_);
}

TEST_F(InPlaceKillTest, AfterEveryKillOneWholeVersionIsLeft) {
    const QByteArray versions[3] = {small_, formatDatabase(saveLoopDatabase(0)),
                                    formatDatabase(saveLoopDatabase(1))};
    // A content counts as whole only if it equals small_ or either loop version.
    const auto whole = [&](const QByteArray& content) {
        return std::find(std::begin(versions), std::end(versions), content) != std::end(versions);
    };
    std::mt19937 random(20050307);
    std::uniform_int_distribution<int> waitMs(0, 60);
    int midway = 0;
    for (int round = 0; round < 30; ++round) {
        QProcess saver;
        startSaver(saver);
        ASSERT_TRUE(saver.waitForReadyRead(10000)) << "round " << round;
        QThread::msleep(static_cast<unsigned long>(waitMs(random)));
        saver.kill();
        ASSERT_TRUE(saver.waitForFinished(10000));
        ASSERT_EQ(saver.exitStatus(), QProcess::CrashExit) << "round " << round;
        const QByteArray current = faults::contents(dbPath());
        // A torn db.rec is allowed only while the recovery copy holds a whole version.
        if (!whole(current)) {
            ++midway;
            EXPECT_TRUE(whole(recoveryCopy())) << "both lost after round " << round;
        }
        // No file other than db.rec may appear in the read-only folder.
        EXPECT_EQ(faults::strayFiles(folder_.path(), {QStringLiteral("db.rec")}), QStringList());
    }
    RecordProperty("killedMidway", midway);
}
