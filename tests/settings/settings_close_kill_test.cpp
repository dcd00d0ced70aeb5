// A close killed at any moment leaves the settings of one close, never a mix of two.
#include "close_values.h"
#include "platform/settings_store.h"
#include "settings/main_settings.h"
#include "settings/window_position.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <random>

using namespace cyclora;

TEST(SettingsCloseKill, EveryKillLeavesAllOldOrAllNewValues) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cyclora.reg"));
    // A fixed seed repeats the same kill delays on every run, so a failing round can be
    // reproduced.
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> delay(0, 80);
    int closesSeen = 0;
    for (int round = 0; round < 40; ++round) {
        QProcess closer;
        closer.start(QStringLiteral(SETTINGS_CLOSE_LOOP_PATH), {path});
        // The loop prints its line once the store is open, so the delay is counted from just
        // before its first close.
        ASSERT_TRUE(closer.waitForReadyRead(5000)) << "round " << round;
        QThread::msleep(static_cast<unsigned long>(delay(random)));
        closer.kill(); // SIGKILL
        ASSERT_TRUE(closer.waitForFinished(5000));
        // A crash exit proves the kill ended the loop, not a failed commit (exit 1) or a bad
        // argument (exit 2).
        ASSERT_EQ(closer.exitStatus(), QProcess::CrashExit) << "the loop stopped, round " << round;

        // A fresh store reads the file as the next start would, and it must not be damaged
        // whenever the kill landed.
        platform::SettingsStore store(path);
        ASSERT_FALSE(store.wasDamaged()) << "round " << round;
        const settings::MainSettings read = settings::loadMainSettings(store, dir.path());
        const settings::WindowPosition position =
            settings::loadWindowPosition(store, settings::mainFormName);
        if (read.personIndex == 0 && !position.top) // killed before its first close ended
            continue;
        // The index read names the close whose values should be there. Every other value is
        // checked against that close, so a file mixing two closes fails here.
        const int n = read.personIndex;
        ++closesSeen;
        const settings::MainSettings expected = closeSettings(n);
        EXPECT_EQ(read.showDetails, expected.showDetails) << "round " << round << ", close " << n;
        EXPECT_EQ(read.showPrompt, expected.showPrompt) << "round " << round << ", close " << n;
        EXPECT_EQ(read.personGroup, n) << "round " << round;
        EXPECT_EQ(read.dbName, expected.dbName) << "round " << round;
        EXPECT_TRUE(read.attributes == expected.attributes) << "round " << round;
        const settings::WindowGeometry geometry = closeGeometry(n);
        EXPECT_EQ(position.top, geometry.top) << "round " << round << ", close " << n;
        EXPECT_EQ(position.width, geometry.width) << "round " << round;
    }
    // At least one round must catch a finished close, or the loop above checked nothing.
    EXPECT_GT(closesSeen, 0);
}
