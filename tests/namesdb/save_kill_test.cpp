// Kills a process that keeps saving the database, at random moments, and checks that the file
// and its backup are each one complete version after every kill.
#include "namesdb/database_files.h"
#include "namesdb/database_format.h"
#include "namesdb_fixture.h"
#include "save_loop_contents.h"

#include <QDir>
#include <QProcess>
#include <QThread>

#include <random>

using namespace cyclora::namesdb;

TEST_F(NamesDbTest, SaveSurvivesBeingKilledAtAnyMoment) {
    const QByteArray versions[2] = {formatDatabase(saveLoopDatabase(0)),
                                    formatDatabase(saveLoopDatabase(1))};
    const QString dbPath = path("db.rec");
    ASSERT_TRUE(saveDatabase(saveLoopDatabase(0), dbPath));
    ASSERT_TRUE(saveDatabase(saveLoopDatabase(1), dbPath));

    std::mt19937 random(20050307);
    std::uniform_int_distribution<int> waitMs(0, 60);
    int strayFiles = 0;
    for (int round = 0; round < 30; ++round) {
        QProcess saver;
        saver.start(QStringLiteral(CYCLORA_SAVE_LOOP_PATH), {dbPath});
        ASSERT_TRUE(saver.waitForReadyRead(10000)) << "round " << round;
        QThread::msleep(static_cast<unsigned long>(waitMs(random)));
        saver.kill(); // SIGKILL
        ASSERT_TRUE(saver.waitForFinished(10000));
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
        EXPECT_LE(all.size(), 4) << all.join(QLatin1Char(' ')).toStdString();
        strayFiles = std::max(strayFiles, static_cast<int>(all.size()) - 2);
    }
    RecordProperty("mostStrayFiles", strayFiles);
}
