// Turning the daily reminder on and off, with systemctl recorded instead of run; and Main_Remind.
#include "settings/main_settings.h"
#include "settings/reminder_schedule.h"
#include "settings_fixture.h"

#include <QFile>

using namespace cyclora;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// Commands are recorded instead of run: runner() gives a ProgramRunner that appends each command
// line to runs and returns the exit code it was given.
class ReminderScheduleTest : public SettingsFixture {
protected:
    platform::ProgramRunner runner(int exitCode) {
        return [this, exitCode](const QString& program, const QStringList& arguments) {
            runs.append((QStringList{program} + arguments).join(u' '));
            return exitCode;
        };
    }
    QString folder() const { return dir_.path(QStringLiteral("autostart")); }
    QString entry() const { return dir_.path(QStringLiteral("autostart/cyclora-remind.desktop")); }
    QString entryText() const {
        QFile file(entry());
        // Reads as empty text when the entry does not exist.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QStringList runs;
};

} // namespace

// An exit code of 1 from systemctl leads to an autostart entry; a later call that gets 0 enables
// the timer and removes that entry.
TEST_F(ReminderScheduleTest, TheTimerWhereAUserManagerRuns) {
    // An autostart entry from a session without a user manager goes once the timer is there.
    ASSERT_EQ(settings::turnRemindersOn(runner(1), folder(), s("/usr/bin/cyclora-cli")),
              settings::ReminderWay::Autostart);
    ASSERT_TRUE(QFile::exists(entry()));
    runs.clear();
    EXPECT_EQ(settings::turnRemindersOn(runner(0), folder(), s("/usr/bin/cyclora-cli")),
              settings::ReminderWay::Timer);
    EXPECT_EQ(runs, QStringList{s("systemctl --user enable --now cyclora-remind.timer")});
    EXPECT_FALSE(QFile::exists(entry()));
}

TEST_F(ReminderScheduleTest, AnAutostartEntryOtherwise) {
    // A failing exit code and -1 both fall back to the same entry text.
    for (const int exitCode : {1, -1}) {
        EXPECT_EQ(settings::turnRemindersOn(runner(exitCode), folder(), s("/usr/bin/cyclora-cli")),
                  settings::ReminderWay::Autostart);
        EXPECT_EQ(entryText(), s("[Desktop Entry]\n"
                                 "Type=Application\n"
                                 "Name=Cyclora reminders\n"
                                 "Comment=Tells of the critical days of your profiles\n"
                                 "Exec=/usr/bin/cyclora-cli remind --wait 720\n"
                                 "Icon=cyclora\n"
                                 "NoDisplay=true\n"
                                 "X-GNOME-Autostart-enabled=true\n"));
    }
    // Turning reminders off runs the disable command whatever the exit code, and removes the
    // entry.
    settings::turnRemindersOff(runner(1), folder());
    EXPECT_EQ(runs.last(), s("systemctl --user disable --now cyclora-remind.timer"));
    EXPECT_FALSE(QFile::exists(entry()));
    settings::turnRemindersOff(runner(1), folder()); // nothing left to remove: no fault
}

// A program path with blanks and the characters an Exec line reserves stays one argument.
TEST_F(ReminderScheduleTest, TheExecLineQuotesAnOddPath) {
    struct Case {
        const char* path;
        const char* exec;
    };
    // Expected strings are C literals. In the text, % is doubled; $, " and ` each get a backslash
    // that is itself doubled; and a backslash becomes four.
    const Case cases[] = {
        {"/home/ann/my apps/cyclora-cli", "Exec=\"/home/ann/my apps/cyclora-cli\" remind"},
        {"/opt/100%/cyclora-cli", "Exec=\"/opt/100%%/cyclora-cli\" remind"},
        {"/opt/$x\"`/cyclora-cli", "Exec=\"/opt/\\\\$x\\\\\"\\\\`/cyclora-cli\" remind"},
        {"/opt/a\\b/cyclora-cli", "Exec=\"/opt/a\\\\\\\\b/cyclora-cli\" remind"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(QString::fromUtf8(settings::autostartEntry(s(c.path))).contains(s(c.exec)))
            << c.path << "\n"
            << settings::autostartEntry(s(c.path)).toStdString();
}

TEST_F(ReminderScheduleTest, MainRemindIsReadAloneAndOffWhenMissingOrDamaged) {
    // With no key at all, reminders read as off.
    EXPECT_FALSE(settings::loadRemindSetting(store())); // no key at all
    ASSERT_TRUE(settings::saveRemindSetting(store(), true));
    platform::SettingsStore next = reread();
    EXPECT_TRUE(settings::loadRemindSetting(next));
    // Older settings without it keep every other value.
    set(s("SOFTWARE\\Wexlo\\Cyclora"), "Main_Remind", s("yes")); // a string where a dword belongs
    EXPECT_FALSE(settings::loadRemindSetting(store()));
    ASSERT_TRUE(settings::saveRemindSetting(store(), false));
    // Saving false stores a dword 0, and the next read sees it.
    EXPECT_EQ(reread().value(s("SOFTWARE\\Wexlo\\Cyclora"), s("Main_Remind")), QVariant(0));
}

TEST_F(ReminderScheduleTest, AFailedWriteOfMainRemindSaysSo) {
    // Once no write can be stored, the save returns false instead of raising.
    makeUnwritable();
    EXPECT_FALSE(settings::saveRemindSetting(store(), true));
}
