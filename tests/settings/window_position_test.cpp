// Stored window positions: designed placement only when every value reads.
#include "settings/window_position.h"
#include "settings_fixture.h"

using namespace cyclora;
using settings::Placement;
using settings::WindowPosition;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// The last section of each key, MainForm or AboutBox, is the form name given to
// loadWindowPosition.
const QString mainKey = s("SOFTWARE\\Wexlo\\Cyclora\\MainForm");
const QString aboutKey = s("SOFTWARE\\Wexlo\\Cyclora\\AboutBox");

using WindowPositionTest = SettingsFixture;

} // namespace

TEST_F(WindowPositionTest, ReadsWhatIsStoredAndCentresOnAnyGap) {
    struct Case {
        const char* label;
        QString key;
        std::vector<std::pair<const char*, QVariant>> stored;
        Placement placement;
        std::optional<int> top, left, height, width;
    };
    // Values that read are reported even when placement falls back to centring. A Left stored as
    // the string "20" counts as missing, not converted. A dialog needs only Top and Left, and its
    // size is never read. The main window needs all four values.
    const Case cases[] = {
        {"no subkey", aboutKey, {}, Placement::CentreOnScreen, {}, {}, {}, {}},
        {"an empty subkey", aboutKey, {{"Other", 1}}, Placement::CentreOnScreen, {}, {}, {}, {}},
        {"Top without Left", aboutKey, {{"Top", 10}}, Placement::CentreOnScreen, 10, {}, {}, {}},
        {"Left as a string",
         aboutKey,
         {{"Top", 10}, {"Left", s("20")}},
         Placement::CentreOnScreen,
         10,
         {},
         {},
         {}},
        {"a dialog's size is not read",
         aboutKey,
         {{"Top", -10}, {"Left", 20}, {"Height", 300}, {"Width", 400}},
         Placement::Designed,
         -10,
         20,
         {},
         {}},
        {"the main window without Width",
         mainKey,
         {{"Top", 1}, {"Left", 2}, {"Height", 3}},
         Placement::CentreOnScreen,
         1,
         2,
         3,
         {}},
        {"the main window complete",
         mainKey,
         {{"Top", 1}, {"Left", 2}, {"Height", 500}, {"Width", 800}},
         Placement::Designed,
         1,
         2,
         500,
         800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from a removed file and a new store, so no value stored by an earlier
        // case is seen.
        QFile::remove(path());
        store_ = std::make_unique<platform::SettingsStore>(path());
        for (const auto& [name, value] : c.stored)
            set(c.key, name, value);
        // section with -1 takes the text after the last backslash, for example "AboutBox".
        const WindowPosition p = settings::loadWindowPosition(store(), c.key.section(u'\\', -1));
        EXPECT_EQ(p.placement, c.placement);
        EXPECT_EQ(p.top, c.top);
        EXPECT_EQ(p.left, c.left);
        EXPECT_EQ(p.height, c.height);
        EXPECT_EQ(p.width, c.width);
    }
}

TEST_F(WindowPositionTest, SavesTopLeftAndForTheMainWindowItsSize) {
    // The values go in the order top, left, height, width, as the main window's read-back shows:
    // 10, 20, 575, 722.
    settings::saveWindowPosition(store(), s("MainForm"), {10, 20, 575, 722});
    settings::saveWindowPosition(store(), s("AboutBox"), {30, 40, 100, 200});
    // Pending values reach the file only here, so the reread store sees them.
    store().writePending();
    platform::SettingsStore next = reread();
    const WindowPosition main = settings::loadWindowPosition(next, s("MainForm"));
    EXPECT_EQ(main.placement, Placement::Designed);
    EXPECT_EQ(main.top, 10);
    EXPECT_EQ(main.left, 20);
    EXPECT_EQ(main.height, 575);
    EXPECT_EQ(main.width, 722);
    EXPECT_EQ(next.value(aboutKey, s("Top")), QVariant(30));
    EXPECT_EQ(next.value(aboutKey, s("Left")), QVariant(40));
    // A height of 100 was given for the dialog, but only its Top and Left are stored.
    EXPECT_FALSE(next.value(aboutKey, s("Height")).isValid());
}

// A window's close writes no file: its place waits for the next write, the program's close.
TEST_F(WindowPositionTest, APlaceWaitsForTheNextWriteAndAFailedOneIsSilent) {
    set(aboutKey, "Top", 1);
    settings::saveWindowPosition(store(), s("AboutBox"), {5, 6, 0, 0});
    // The live store answers 5 at once, while the file that a rereading store sees still holds 1.
    EXPECT_EQ(store().value(aboutKey, s("Top")), QVariant(5));
    EXPECT_EQ(reread().value(aboutKey, s("Top")), QVariant(1));
    EXPECT_TRUE(store().hasPending());
    makeUnwritable();
    // Saving cannot fail because it writes nothing; the failure shows only when the pending values
    // are written.
    EXPECT_NO_THROW(settings::saveWindowPosition(store(), s("DayInfo"), {7, 8, 0, 0}));
    EXPECT_THROW(store().writePending(), platform::SettingsError);
}
