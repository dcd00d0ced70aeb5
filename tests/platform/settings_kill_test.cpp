// A writer killed at random moments never leaves half a settings file.
#include "platform/settings_file.h"
#include "platform/settings_store.h"
#include "settings_writer_text.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <random>

using namespace cyclora::platform;

TEST(SettingsKill, EveryKillLeavesACompleteFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cyclora.reg"));
    // A fixed seed makes the 30 kill delays the same on every run, so a failing round can be
    // repeated.
    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> delay(0, 120);
    const QString key = QString::fromLatin1(RegistryKey::programKey);

    {
        // The complete state before any writer ran.
        SettingsStore initial(path);
        // Both values exist before any writer starts, so every read below finds them with their
        // types.
        initial.setValue(key, QStringLiteral("Counter"), 0);
        initial.setValue(key, QStringLiteral("Text"), QString());
    }
    for (int round = 0; round < 30; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(SETTINGS_WRITER_PATH), {path});
        // Waiting for the writer's first output lets the kill land after writing has begun. Delays
        // of 0 to 120 ms then spread the kills over its writes.
        ASSERT_TRUE(writer.waitForReadyRead(5000)) << "round " << round;
        QThread::msleep(static_cast<unsigned long>(delay(random)));
        writer.kill(); // SIGKILL
        ASSERT_TRUE(writer.waitForFinished(5000));

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "round " << round;
        const auto document = regfile::parse(file.readAll());
        ASSERT_TRUE(document) << "round " << round;
        SettingsStore store(path);
        // Even a file left by a killed writer must load without the store treating it as damaged.
        ASSERT_FALSE(store.wasDamaged());
        const QVariant counter = store.value(key, QStringLiteral("Counter"));
        const QVariant text = store.value(key, QStringLiteral("Text"));
        ASSERT_EQ(counter.typeId(), QMetaType::Int) << "round " << round;
        ASSERT_EQ(text.typeId(), QMetaType::QString) << "round " << round;
        const int n = counter.toInt();
        const auto length = text.toString().size();
        // The text length must match textLength of the counter or of the counter minus one. Any
        // other length would mean the counter and the text come from writes too far apart.
        EXPECT_TRUE(length == textLength(n) || length == textLength(n - 1))
            << "round " << round << ": counter " << n << ", text of " << length;
        // Every character of the text is an x, so none of the stored text is garbled.
        EXPECT_EQ(text.toString().count(QLatin1Char('x')), length);
    }
}
