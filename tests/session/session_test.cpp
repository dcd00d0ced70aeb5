// The session: what it keeps, how it corrects a selection or a date, and that it tells once per
// change and not at all when nothing changed.
#include "session/session.h"

#include "platform/clock.h"
#include "platform/help_viewer.h"
#include "platform/scripted_dialogs.h"
#include "platform/scripted_messages.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "temp_folder.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace cyclora;

namespace {

// A session over a temporary settings file, scripted messages and dialogs, a recording shell and
// help viewer, and a clock fixed at one moment, so nothing reaches the desktop and today never
// changes.
class SessionTest : public ::testing::Test {
protected:
    SessionTest() {
        // Group 0 has two people, the second with a birth date that does not exist; group 1 has
        // one. The selection tests index into these groups.
        session.database() = namesdb::NamesDatabase(
            {{QStringLiteral("My profiles"),
              namesdb::PersonSet::fromRecords({QStringLiteral("Anna Berg|07.03.1970|F"),
                                               QStringLiteral("Bad Date|31.02.1970|M")})},
             {QStringLiteral("Celebrities"),
              namesdb::PersonSet::fromRecords({QStringLiteral("Ada Lovelace|10.12.1815|F")})}});
    }

    cyclora::testing::TempFolder folder;
    platform::SettingsStore settings{folder.path(QStringLiteral("settings.reg"))};
    platform::ScriptedMessages messages;
    platform::ScriptedDialogs dialogs;
    platform::RecordingShell shell;
    platform::RecordingHelpViewer help;
    platform::FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    session::AppContext context{folder.path(), settings, messages, dialogs, shell, help, clock};
    session::Session session{context};
};

} // namespace

TEST_F(SessionTest, StartsOnTodayAndThePrimaryFamily) {
    EXPECT_EQ(session.calculationDate(), QDate(2026, 12, 12));
    EXPECT_EQ(session.page(), engine::RhythmFamily::Primary);
    EXPECT_EQ(session.personIndex(), -1);
    EXPECT_TRUE(session.personName().isEmpty());
}

// Traced cases: group 5 does not exist and falls to group 0; in group 1, which has one person,
// person 3 falls to 0; group -1 falls to 0, where person 1 exists and is kept.
TEST_F(SessionTest, ASelectionOutOfRangeFallsBackToTheFirst) {
    struct Case {
        int group, person, expectedGroup, expectedPerson;
    };
    for (const Case& c : {Case{1, 0, 1, 0}, Case{5, 0, 0, 0}, Case{-1, 1, 0, 1}, Case{1, 3, 1, 0},
                          Case{0, -2, 0, 0}}) {
        session.selectPerson(c.group, c.person);
        EXPECT_EQ(session.groupIndex(), c.expectedGroup) << c.group << "/" << c.person;
        EXPECT_EQ(session.personIndex(), c.expectedPerson) << c.group << "/" << c.person;
    }
}

TEST_F(SessionTest, AnUnreadableBirthDateKeepsThePreviousOneAndSaysWhy) {
    session.selectPerson(0, 0); // Anna Berg
    const engine::Date anna = session.birthDate();
    QSignalSpy refused(&session, &session::Session::birthDateRefused);
    QSignalSpy changed(&session, &session::Session::personChanged);
    // The 31st of February cannot be read, so the name changes but the birth date and its text
    // stay those of the previous person.
    session.selectPerson(0, 1); // 31.02.1970
    EXPECT_EQ(refused.count(), 1);
    EXPECT_FALSE(refused.at(0).at(0).toString().isEmpty());
    // personChanged still fires once, because the selected person did change.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(session.personName(), QStringLiteral("Bad Date"));
    EXPECT_EQ(session.birthDate(), anna);
    EXPECT_EQ(session.birthDateText(), QStringLiteral("07.03.1970"));
}

TEST_F(SessionTest, TellsOncePerChangeAndNotAtAllWithoutOne) {
    QSignalSpy date(&session, &session::Session::dateChanged);
    QSignalSpy page(&session, &session::Session::pageChanged);
    QSignalSpy attributes(&session, &session::Session::attributesChanged);

    // Setting each value to what it already holds must not emit any signal.
    session.setCalculationDate(QDate(2026, 12, 12)); // the same day
    session.setPage(engine::RhythmFamily::Primary);
    session.setChartAttributes(session.chartAttributes());
    EXPECT_EQ(date.count() + page.count() + attributes.count(), 0);

    session.setCalculationDate(QDate(2026, 12, 13));
    session.setPage(engine::RhythmFamily::IChing);
    appearance::ChartAttributes changed = session.chartAttributes();
    changed[0].width = 3;
    session.setChartAttributes(changed);
    EXPECT_EQ(date.count(), 1);
    EXPECT_EQ(page.count(), 1);
    EXPECT_EQ(attributes.count(), 1);
}

TEST_F(SessionTest, TheDateStaysWithinTheCalendarTheProgramKnows) {
    struct Case {
        QDate asked, kept;
    };
    // Dates outside years 100 to 9999 are clamped to the nearest end of that range, and an invalid
    // QDate goes to the last day.
    for (const Case& c :
         {Case{QDate(99, 12, 31), QDate(100, 1, 1)}, Case{QDate(10000, 1, 1), QDate(9999, 12, 31)},
          Case{QDate(), QDate(9999, 12, 31)}}) {
        session.setCalculationDate(c.asked);
        EXPECT_EQ(session.calculationDate(), c.kept) << c.asked.toString().toStdString();
    }
}
