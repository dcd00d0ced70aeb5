// "Remind me of critical days": the Options menu switch sets up the daily reminder through the
// user manager (or an autostart entry), is stored as Main_Remind, and while on the status bar
// tells when the shown person's next critical day is. A reminder's person and day open in the
// day info window.
#include "main_window_fixture.h"

#include "app/day_info_request.h"
#include "platform/qt_dates.h"
#include "settings/reminder_schedule.h"
#include "windows/day_info/day_info_window.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QLabel>
#include <QTabWidget>

using namespace cyclora;

namespace {

// Shorthand for building QStrings from UTF-8 literals in the expectations below.
QString s(const char* text) { return QString::fromUtf8(text); }

// Points XDG_CONFIG_HOME into the test's temporary folder before the database and settings are
// written and before the window starts. Any autostart entry then lands there. The destructor
// restores the old value.
class RemindersTest : public MainWindowTest {
protected:
    RemindersTest() {
        // The autostart folder is the test's own.
        oldConfigHome_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", folder_.path(QStringLiteral("config")).toUtf8());
        writeTwoGroups();
        storeMainSettings();
    }
    ~RemindersTest() override { qputenv("XDG_CONFIG_HOME", oldConfigHome_); }

    QAction& option() { return form().command(app::Command::RemindCriticalDays); }
    // The entry is looked up under config/autostart in the test folder, which is the autostart
    // folder under the redirected XDG_CONFIG_HOME.
    QString autostartEntry() const {
        return folder_.path(QStringLiteral("config/autostart/cyclora-remind.desktop"));
    }

    QByteArray oldConfigHome_;
};

// With the option off, status panel 2 stays empty, and starting runs no program.
TEST_F(RemindersTest, OffByDefaultTheStatusBarKeepsItsEmptyPanels) {
    app::MainWindow& w = start();
    EXPECT_TRUE(option().isCheckable());
    EXPECT_FALSE(option().isChecked());
    EXPECT_TRUE(w.statusPanelText(2).isEmpty());
    EXPECT_TRUE(programsRun_.isEmpty()); // starting changes nothing in the session
}

// Turning the option on here runs only the systemctl enable command. The autostart file stays
// absent, Main_Remind is stored as 1, and no message is shown.
TEST_F(RemindersTest, TurningOnEnablesTheTimerStoresTheChoiceAndShowsTheNextCriticalDay) {
    clock_.set(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
    app::MainWindow& w = start();
    option().trigger();
    EXPECT_TRUE(option().isChecked());
    EXPECT_EQ(programsRun_, QStringList{s("systemctl --user enable --now cyclora-remind.timer")});
    EXPECT_FALSE(QFile::exists(autostartEntry()));
    EXPECT_EQ(storedSetting(s("Main_Remind")), QVariant(1));
    EXPECT_TRUE(messages_.texts().isEmpty());
    // Anna Berg on 13 Dec 2026: her Intellectual rhythm crosses on the 18th.
    EXPECT_EQ(w.statusPanelText(1), s(" Profile data: 07 Mar 1970"));
    EXPECT_EQ(w.statusPanelText(2), s(" Next critical day: 18 Dec 2026"));
    EXPECT_EQ(child<QLabel>("StatusPanel2")->toolTip(),
              s("Intellectual crosses the zero line on 18 Dec 2026."));

    // The line follows the person, and comes back after a page change empties the panels.
    session().selectPerson(1, 0); // Ada Lovelace, whose Emotional rhythm crosses that day
    EXPECT_EQ(w.statusPanelText(2), s(" Critical day today"));
    // Switching to page 1 refills panel 2 with the same line, while panel 3 stays empty.
    child<QTabWidget>("PageControl")->setCurrentIndex(1);
    EXPECT_EQ(w.statusPanelText(2), s(" Critical day today"));
    EXPECT_TRUE(w.statusPanelText(3).isEmpty());

    // Triggering again reverses every step: it disables the timer, stores 0 and clears panel 2.
    option().trigger();
    EXPECT_FALSE(option().isChecked());
    EXPECT_EQ(programsRun_.last(), s("systemctl --user disable --now cyclora-remind.timer"));
    EXPECT_EQ(storedSetting(s("Main_Remind")), QVariant(0));
    EXPECT_TRUE(w.statusPanelText(2).isEmpty());
}

// Main_Remind is stored as 1 before start, so the window restores the checked option. Restoring it
// runs no program. The clock is set to Anna Berg's critical day, so the first line reads "today".
TEST_F(RemindersTest, TheStoredChoiceComesBackAtTheNextStart) {
    setSetting(s("Main_Remind"), 1);
    clock_.set(QDateTime(QDate(2026, 12, 18), QTime(9, 0)));
    app::MainWindow& w = start();
    EXPECT_TRUE(option().isChecked());
    EXPECT_EQ(w.statusPanelText(2), s(" Critical day today"));
    // Moving the clock back one day and selecting the person again recomputes the line, which
    // becomes "tomorrow" for the day after.
    clock_.set(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    session().selectPerson(0, 0);
    EXPECT_EQ(w.statusPanelText(2), s(" Next critical day: tomorrow"));
    EXPECT_TRUE(programsRun_.isEmpty());
}

TEST_F(RemindersTest, WithoutAUserManagerAnAutostartEntryReminds) {
    programExitCode_ = 1; // systemctl --user: no user manager
    start();
    option().trigger();
    EXPECT_TRUE(option().isChecked());
    QFile entry(autostartEntry());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    // The entry must begin with the desktop entry header and type, and it must contain the remind
    // command line with its wait argument.
    EXPECT_TRUE(text.startsWith(s("[Desktop Entry]\nType=Application\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(s(" remind --wait 720\n"))) << text.toStdString();
    entry.close();

    // Turning the option off deletes the entry and shows no message.
    option().trigger();
    EXPECT_FALSE(QFile::exists(autostartEntry()));
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(RemindersTest, WhenNothingCanBeSetUpTheOptionStaysOffAndTheUserIsTold) {
    // Program runs fail, and a plain file occupies the autostart folder's path, so neither the
    // timer nor an entry can be set up.
    programExitCode_ = -1;
    // A file where the autostart folder should be: it cannot be made.
    QDir().mkpath(folder_.path(QStringLiteral("config")));
    QFile blocker(folder_.path(QStringLiteral("config/autostart")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    app::MainWindow& w = start();
    option().trigger();
    EXPECT_FALSE(option().isChecked());
    // Exactly one message is shown: the reminders-failed text. Main_Remind stays 0, and panel 2
    // stays empty.
    ASSERT_EQ(messages_.texts().size(), 1);
    EXPECT_EQ(messages_.texts()[0], settings::remindersFailedText);
    EXPECT_EQ(storedSetting(s("Main_Remind")), QVariant(0));
    EXPECT_TRUE(w.statusPanelText(2).isEmpty());
}

TEST_F(RemindersTest, AReminderOpensTheDayInfoOfItsPersonAndDay) {
    // The database has two groups, so a lookup can miss by group even when the name exists
    // elsewhere.
    writeDatabase({s("#My profiles"), s("Anna Berg|07.03.1970|F"), s("Ben|01.01.1990|M"),
                   s("#Celebrities"), s("Ada Lovelace|10.12.1815|F")});
    app::MainWindow& w = start();
    // The name is given in lower case and still matches "Anna Berg". The session then holds her as
    // the person and 18 Dec 2026 as the calculation date.
    ASSERT_TRUE(w.openDayInfoFor(s("My profiles"), s("anna berg"), QDate(2026, 12, 18)));
    EXPECT_EQ(session().personName(), s("Anna Berg"));
    EXPECT_EQ(session().calculationDate(), QDate(2026, 12, 18));
    dayinfo::DayInfoWindow& dayInfo = w.dayInfo();
    EXPECT_TRUE(dayInfo.isVisible());
    // The window's date is compared as a serial day number, converted with platform::toSerial.
    EXPECT_EQ(dayInfo.shownDate(), platform::toSerial(QDate(2026, 12, 18)));
    EXPECT_TRUE(dayInfo.dayRecord().intellectualCritical);

    // Someone who is not there: said so, and the selection stays.
    EXPECT_FALSE(w.openDayInfoFor(s("Celebrities"), s("Anna Berg"), QDate(2026, 12, 24)));
    ASSERT_EQ(messages_.texts().size(), 1);
    EXPECT_EQ(messages_.texts()[0],
              s("There is no person \"Anna Berg\" in the group \"Celebrities\"."));
    EXPECT_EQ(session().calculationDate(), QDate(2026, 12, 18));
}

// The main window with the reminders on, in CYCLORA_SCREENSHOTS=<folder> when set, else in a
// folder of the test's own.
TEST_F(RemindersTest, Screenshot) {
    // The scratch folder is removed when the test ends, so the image is kept only when
    // CYCLORA_SCREENSHOTS names a folder.
    QTemporaryDir scratch;
    const QString folder = qEnvironmentVariable("CYCLORA_SCREENSHOTS", scratch.path());
    clock_.set(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
    app::MainWindow& w = start();
    option().trigger();
    EXPECT_TRUE(w.grab().save(QDir(folder).filePath(s("main-window-reminders.png"))));
}

// With no --day-info there is no request at all. Without --group the group is "My profiles". Both
// DD.MM.YYYY and ISO dates are read. A missing person or an impossible date such as 31.02 yields a
// request that carries a problem text.
TEST(DayInfoRequest, ReadsTheCommandLine) {
    struct Case {
        QStringList arguments;
        bool request;
        const char* group;
        const char* person;
        QDate date;
        const char* problem;
    };
    const QString program = s("cyclora");
    const Case cases[] = {
        {{program}, false, "", "", {}, ""},
        {{program, s("--day-info"), s("--person"), s("Anna Berg"), s("--date"), s("18.12.2026")},
         true,
         "My profiles",
         "Anna Berg",
         QDate(2026, 12, 18),
         ""},
        {{program, s("--day-info"), s("--group"), s("Family"), s("--person"), s("Ben"), s("--date"),
          s("2026-12-24")},
         true,
         "Family",
         "Ben",
         QDate(2026, 12, 24),
         ""},
        {{program, s("--day-info"), s("--date"), s("18.12.2026")},
         true,
         "My profiles",
         "",
         {},
         "--day-info needs --person NAME"},
        {{program, s("--day-info"), s("--person"), s("Ben"), s("--date"), s("31.02.2026")},
         true,
         "My profiles",
         "Ben",
         {},
         "--day-info needs --date DD.MM.YYYY, not \"31.02.2026\""},
    };
    for (const Case& c : cases) {
        const auto request = app::dayInfoRequest(c.arguments);
        ASSERT_EQ(request.has_value(), c.request) << c.arguments.join(u' ').toStdString();
        if (!request)
            continue;
        // The group, person and date are checked only for requests without a problem, because a
        // failed request's fields are not expected to be complete.
        EXPECT_EQ(request->problem, s(c.problem)) << c.arguments.join(u' ').toStdString();
        if (request->problem.isEmpty()) {
            EXPECT_EQ(request->group, s(c.group));
            EXPECT_EQ(request->person, s(c.person));
            EXPECT_EQ(request->date, c.date);
        }
    }
    // An unknown option still yields a request, marked with a problem that is not empty.
    const auto unknown = app::dayInfoRequest({program, s("--day-info"), s("--colour"), s("red")});
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(unknown->problem.isEmpty());
}

} // namespace
