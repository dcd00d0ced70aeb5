// Start-up, person selection and closing of the main window.
#include "main_window_fixture.h"

#include "artwork/artwork.h"
#include "charts/chart_painter.h"
#include "engine/date.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QTabWidget>

using namespace cyclora;

namespace {

// Turns a UTF-8 literal into a QString; every text in these checks goes through it so that
// non-ASCII text would compare correctly.
QString s(const char* text) { return QString::fromUtf8(text); }

// A line that starts with # opens a group, and each other line is name|day.month.year|sex and
// belongs to the group above it. That gives three groups holding 2, 1 and 3 persons, counts that
// OutOfRangeIndexesFallBackToTheFirst copies into its groupSize table.
const QStringList threeGroups{
    s("#My profiles"),      s("Anna Berg|07.03.1970|F"),    s("Ben|01.12.1965|M"),
    s("#Celebrities"),      s("Ada Lovelace|10.12.1815|F"), s("#Friends"),
    s("Carl|02.02.1980|M"), s("Dora|03.03.1983|X"),         s("Eve|04.04.1984|F"),
};

} // namespace

// With no stored settings and no database, start() reports exactly one missing-database message,
// creates db.rec in the program folder and falls back to default options, indexes, attributes and
// size.
TEST_F(MainWindowTest, FirstStartWithoutSettingsOrDatabase) {
    app::MainWindow& w = start();
    // No database anywhere: a default one is made and the user is told.
    ASSERT_EQ(messages_.texts().size(), 1);
    EXPECT_TRUE(messages_.texts()[0].startsWith(s("Can't find current Names Database ")));
    EXPECT_TRUE(QFile::exists(programFolder() + s("/db.rec")));

    EXPECT_EQ(w.windowTitle(), s(" Cyclora v2.40"));
    EXPECT_TRUE(w.command(app::Command::ShowStartupPrompt).isChecked());
    EXPECT_FALSE(w.command(app::Command::ShowDetails).isChecked());
    EXPECT_EQ(session().groupIndex(), 1); // the second group when there are two
    EXPECT_EQ(session().personIndex(), 0);
    EXPECT_EQ(session().calculationDate(), QDate(2026, 12, 12));
    EXPECT_EQ(w.statusPanelText(1), s(" Profile data: 12 Dec 2026")); // the placeholder of today
    // Only panel 1 carries text after start; panels 2 to 4 stay blank until something fills them.
    for (int panel = 2; panel <= 4; ++panel)
        EXPECT_TRUE(w.statusPanelText(panel).isEmpty());
    // Each of the rhythmCount attribute slots gets its own default colour, style 0 and width 1;
    // the streamed i names the slot that failed.
    for (int i = 0; i < engine::rhythmCount; ++i) {
        EXPECT_EQ(session().chartAttributes()[i].colour, appearance::defaultColour(i)) << i;
        EXPECT_EQ(session().chartAttributes()[i].style, 0);
        EXPECT_EQ(session().chartAttributes()[i].width, 1);
    }
    // Exact pixel sizes, so any change to the layout or to the minimum size shows up here.
    EXPECT_EQ(w.minimumSize(), QSize(722, 463));
    EXPECT_EQ(w.size(), QSize(722, 575));
    EXPECT_EQ(child<QTabWidget>("PageControl")->currentIndex(), 0);
}

// Stored group 2 and person 2 pick the third group's third person, Eve; the true third argument
// shows up as ShowDetails checked and the start prompt unchecked.
TEST_F(MainWindowTest, RestoresTheRememberedGroupAndPerson) {
    writeDatabase(threeGroups);
    storeMainSettings(2, 2, true);
    app::MainWindow& w = start();
    // A readable database with stored settings produces no message at all.
    EXPECT_TRUE(messages_.texts().isEmpty());
    EXPECT_TRUE(w.command(app::Command::ShowDetails).isChecked());
    EXPECT_FALSE(w.command(app::Command::ShowStartupPrompt).isChecked());
    EXPECT_EQ(session().groupIndex(), 2);
    EXPECT_EQ(session().personName(), s("Eve"));
    EXPECT_EQ(w.statusPanelText(1), s(" Profile data: 04 Apr 1984"));
    // makeDate returns something that is dereferenced, so the expected value is built the same way
    // the session's date is checked; the status text shows the day with two digits and the short
    // month name.
    EXPECT_EQ(session().birthDate(), *engine::makeDate(1984, 4, 4));
}

// A group outside 0..2 falls back to group 0, and a person outside its group's size falls back to
// person 0. For example, {2, 9, 2} keeps group 2, but 9 is not below its size 3, so the person
// becomes 0. {7, 1, 0} falls to group 0, whose size 2 still admits person 1.
TEST_F(MainWindowTest, OutOfRangeIndexesFallBackToTheFirst) {
    struct Case {
        int group, person, expectedGroup;
    };
    for (const Case c : {Case{7, 1, 0}, Case{-1, 1, 0}, Case{1, -1, 1}, Case{2, 9, 2}}) {
        writeDatabase(threeGroups);
        storeMainSettings(c.group, c.person);
        start();
        EXPECT_EQ(session().groupIndex(), c.expectedGroup) << c.group;
        // These must match the group sizes in threeGroups, 2, 1 and 3, or the expected person
        // index is wrong.
        const int groupSize[] = {2, 1, 3};
        const bool personInRange = c.person >= 0 && c.person < groupSize[c.expectedGroup];
        EXPECT_EQ(session().personIndex(), personInRange ? c.person : 0) << c.group << c.person;
        // Destroys the window so that the next round's start() reads the rewritten settings from
        // scratch.
        form_.reset();
    }
}

// An attribute is stored as colour,style,width. The first slot is read from PhAttrib and the
// second from EmAttrib.
TEST_F(MainWindowTest, ADamagedAttributeStringGivesThatRhythmItsDefaultColour) {
    writeDatabase(threeGroups);
    storeMainSettings();
    // A non-numeric colour makes the whole triple fall back: the style and width checked below are
    // 0 and 1, not the stored 2 and 2.
    setSetting(s("PhAttrib"), s("abc,2,2"));
    setSetting(s("EmAttrib"), s("255,3,2"));
    start();
    EXPECT_EQ(session().chartAttributes()[0].colour, appearance::defaultColour(0));
    EXPECT_EQ(session().chartAttributes()[0].style, 0);
    EXPECT_EQ(session().chartAttributes()[0].width, 1);
    EXPECT_EQ(session().chartAttributes()[1].colour, 255);
    EXPECT_EQ(session().chartAttributes()[1].style, 3);
    EXPECT_EQ(session().chartAttributes()[1].width, 2);
}

// Main_ShowPrompt 0 keeps the start-up selector from appearing, so start() returns to a ready
// window.
TEST_F(MainWindowTest, PickingAGroupSelectsItsFirstPerson) {
    writeDatabase(threeGroups);
    setSetting(s("Main_ShowPrompt"), 0);
    app::MainWindow& w = start();
    auto* groups = child<QComboBox>("Group1");
    auto* persons = child<QComboBox>("PName");
    // setCurrentIndex alone does not emit activated, because Qt sends that signal only on user
    // interaction. Emitting it by hand is what makes the window react as it would to a user's
    // choice.
    groups->setCurrentIndex(2);
    Q_EMIT groups->activated(2);
    // Carl is the first person of the third group, so that group's birth date and status text
    // follow from him.
    EXPECT_EQ(persons->currentText(), s("Carl"));
    EXPECT_EQ(session().birthDate(), *engine::makeDate(1980, 2, 2));
    EXPECT_EQ(w.statusPanelText(1), s(" Profile data: 02 Feb 1980"));
    // Icons: F gets the blue figure, any other letter the green one.
    const QList<QIcon>& icons = artwork::smallWeatherIcons();
    // Comparing cacheKey checks that each item carries the very icon from the shared list, not a
    // look-alike.
    EXPECT_EQ(persons->itemIcon(1).cacheKey(), icons[13].cacheKey()); // Dora, sex X
    EXPECT_EQ(persons->itemIcon(2).cacheKey(), icons[12].cacheKey()); // Eve, F
    EXPECT_EQ(groups->itemIcon(0).cacheKey(), icons[4].cacheKey());
    EXPECT_EQ(groups->itemIcon(1).cacheKey(), icons[5].cacheKey());
    EXPECT_EQ(groups->itemIcon(2).cacheKey(), icons[11].cacheKey());
}

// 31.02.1999 is not a real date. Choosing Zed brings up one message that quotes it, and the birth
// date and status stay Anna's.
TEST_F(MainWindowTest, APersonWithAnUnreadableDateKeepsThePreviousValues) {
    writeDatabase({s("#My profiles"), s("Anna Berg|07.03.1970|F"), s("Zed|31.02.1999|M"),
                   s("#Celebrities"), s("Ada Lovelace|10.12.1815|F")});
    storeMainSettings();
    app::MainWindow& w = start();
    child<QComboBox>("PName")->setCurrentIndex(1);
    Q_EMIT child<QComboBox>("PName")->activated(1);
    // ASSERT first, so that texts()[0] is only read when exactly one message was shown.
    ASSERT_EQ(messages_.texts().size(), 1);
    EXPECT_TRUE(messages_.texts()[0].contains(s("31.02.1999")));
    EXPECT_EQ(session().birthDate(), *engine::makeDate(1970, 3, 7));
    EXPECT_EQ(w.statusPanelText(1), s(" Profile data: 07 Mar 1970"));
}

// Moving to tab 2 switches the session page to IChing, while the chosen group and person stay as
// they were and panels 2 to 4 are emptied.
TEST_F(MainWindowTest, SwitchingPagesKeepsTheSelectionAndEmptiesThePanels) {
    writeDatabase(threeGroups);
    setSetting(s("Main_ShowPrompt"), 0);
    app::MainWindow& w = start();
    const int group = session().groupIndex();
    const QString person = session().personName();
    child<QTabWidget>("PageControl")->setCurrentIndex(2);
    EXPECT_EQ(session().page(), engine::RhythmFamily::IChing);
    EXPECT_EQ(session().groupIndex(), group);
    EXPECT_EQ(session().personName(), person);
    for (int panel = 2; panel <= 4; ++panel)
        EXPECT_TRUE(w.statusPanelText(panel).isEmpty());
}

// Triggering the Prompt action flips the start-prompt command, and closing the window writes 0 for
// it into the settings.
TEST_F(MainWindowTest, TogglingThePromptOptionIsStoredAtClose) {
    writeDatabase(threeGroups);
    app::MainWindow& w = start();
    ASSERT_TRUE(w.command(app::Command::ShowStartupPrompt).isChecked());
    child<QAction>("Prompt")->trigger();
    EXPECT_FALSE(w.command(app::Command::ShowStartupPrompt).isChecked());
    w.close();
    EXPECT_EQ(storedSetting(s("Main_ShowPrompt")).toInt(), 0);
}

// After the user picks the third group and its second person, Dora, and resizes the window, close
// stores the indexes, the options, the database path, the attribute strings and the window
// geometry.
TEST_F(MainWindowTest, ClosingWritesTheSettingsAndThePosition) {
    writeDatabase(threeGroups);
    setSetting(s("Main_ShowPrompt"), 0);
    app::MainWindow& w = start();
    child<QComboBox>("Group1")->setCurrentIndex(2);
    Q_EMIT child<QComboBox>("Group1")->activated(2);
    child<QComboBox>("PName")->setCurrentIndex(1);
    Q_EMIT child<QComboBox>("PName")->activated(1);
    w.resize(800, 600);
    w.close();
    EXPECT_TRUE(messages_.texts().isEmpty());
    EXPECT_EQ(storedSetting(s("Person_Group")).toInt(), 2);
    EXPECT_EQ(storedSetting(s("Person_Index")).toInt(), 1);
    // ShowDetails was never turned on in this test, so close stores 0.
    EXPECT_EQ(storedSetting(s("Main_ShowDetails")).toInt(), 0);
    EXPECT_EQ(storedSetting(s("DB_Name")).toString(), programFolder() + s("/db.rec"));
    // Attribute strings are written back as colour,style,width; these two slots still hold their
    // default colours, style 0 and width 1.
    EXPECT_EQ(storedSetting(s("PhAttrib")).toString(), s("255,0,1"));
    EXPECT_EQ(storedSetting(s("SpAttrib")).toString(), s("8421376,0,1"));
    // The window's geometry lives under a separate key, which is passed to storedSetting as its
    // second argument.
    const QString key = s("SOFTWARE\\Wexlo\\Cyclora\\MainForm");
    EXPECT_EQ(storedSetting(s("Width"), key).toInt(), 800);
    EXPECT_EQ(storedSetting(s("Height"), key).toInt(), 600);
    // Top and Left are only checked for being present, since the window system chooses the
    // position.
    EXPECT_TRUE(storedSetting(s("Top"), key).isValid());
    EXPECT_TRUE(storedSetting(s("Left"), key).isValid());
}

// Clearing the messages after start leaves only what closing the window reports.
TEST_F(MainWindowTest, AnUnwritableSettingsFileIsReportedOnceAtClose) {
    writeDatabase(threeGroups);
    setSetting(s("Main_ShowPrompt"), 0);
    app::MainWindow& w = start();
    messages_.clear();
    // A folder where the file should be: no write can replace it, not even root's.
    QFile::remove(settingsPath());
    // mkpath creates the settings path as a folder that holds a subfolder, so the settings file
    // cannot be written at that path.
    ASSERT_TRUE(QDir().mkpath(settingsPath() + s("/blocked")));
    w.close();
    // Comparing the whole list checks that the failure is reported exactly once, not once for each
    // setting.
    EXPECT_EQ(messages_.texts(), QStringList{s("Error while saving settings to Windows registry")});
}
