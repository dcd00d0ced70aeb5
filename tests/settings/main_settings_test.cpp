// The main settings: all or nothing on reading, one message on a failed save.
#include "file_faults.h"
#include "settings/main_settings.h"
#include "settings/window_position.h"
#include "settings_fixture.h"

using namespace cyclora;
using settings::MainSettings;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

const QString programKey = s("SOFTWARE\\Wexlo\\Cyclora");
const QString programFolder = s("/opt/cyclora");

void expectDefaults(const MainSettings& settings) {
    EXPECT_FALSE(settings.showDetails);
    EXPECT_TRUE(settings.showPrompt);
    EXPECT_EQ(settings.personIndex, 0);
    EXPECT_EQ(settings.personGroup, 1);
    EXPECT_EQ(settings.dbName, s("/opt/cyclora/db.rec"));
    EXPECT_EQ(settings.attributes, appearance::defaultAttributes());
}

class MainSettingsTest : public SettingsFixture {
protected:
    // A complete set of stored settings, none of them a default, but for the one left out.
    void storeAll(const char* leftOut = "") {
        const std::pair<const char*, QVariant> values[] = {{"Main_ShowDetails", 1},
                                                           {"Main_ShowPrompt", 0},
                                                           {"Person_Index", 2},
                                                           {"Person_Group", 0},
                                                           {"DB_Name", s("/home/u/friends.rec")}};
        for (const auto& [name, value] : values)
            if (qstrcmp(name, leftOut) != 0)
                set(programKey, name, value);
        for (int i = 0; i < engine::rhythmCount; ++i)
            store().setValue(programKey, appearance::attributeValueName(i), s("65280,3,2"));
    }
    MainSettings load() { return settings::loadMainSettings(store(), programFolder); }
};

} // namespace

TEST_F(MainSettingsTest, FirstStartTakesTheDefaults) { expectDefaults(load()); }

TEST_F(MainSettingsTest, ReadsEverySetting) {
    storeAll();
    store().setValue(programKey, s("SpAttrib"), s("")); // this rhythm alone falls back
    const MainSettings settings = load();
    EXPECT_TRUE(settings.showDetails);
    EXPECT_FALSE(settings.showPrompt);
    EXPECT_EQ(settings.personIndex, 2);
    EXPECT_EQ(settings.personGroup, 0);
    EXPECT_EQ(settings.dbName, s("/home/u/friends.rec"));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(settings.attributes[i],
                  (appearance::ChartAttribute{65280, appearance::DashDot, 2}));
    EXPECT_EQ(settings.attributes[9],
              (appearance::ChartAttribute{appearance::defaultColour(9), appearance::Solid, 1}));
}

TEST_F(MainSettingsTest, AnyFailedReadGivesEveryDefault) {
    struct Case {
        const char* name;
        QVariant value; // invalid: the value is missing
    };
    const Case cases[] = {
        {"Person_Group", QVariant()}, // Main_ShowDetails present, Person_Group missing
        {"Main_ShowPrompt", QVariant()},
        {"Person_Index", QVariant(s("2"))}, // a string where an integer belongs
        {"DB_Name", QVariant(5)},           // an integer where a string belongs
        {"AwAttrib", QVariant(0)},          // the last reads count as much as the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path());
        store_ = std::make_unique<platform::SettingsStore>(path());
        storeAll(c.value.isValid() ? "" : c.name);
        if (c.value.isValid())
            set(programKey, c.name, c.value);
        expectDefaults(load());
    }
}

TEST_F(MainSettingsTest, APersonIndexOfMinusOneIsReadBack) {
    MainSettings settings = settings::defaultMainSettings(programFolder);
    settings.personIndex = -1;
    ASSERT_TRUE(settings::saveMainSettings(store(), settings));
    platform::SettingsStore next = reread();
    EXPECT_EQ(settings::loadMainSettings(next, programFolder).personIndex, -1);
}

TEST_F(MainSettingsTest, SavesInOrderAndReadsBack) {
    MainSettings settings;
    settings.showDetails = true;
    settings.showPrompt = false;
    settings.personIndex = 4;
    settings.personGroup = 2;
    settings.dbName = s("/data/n\u00e4mes.rec");
    settings.attributes[3] = {-5, appearance::Dot, 3};
    ASSERT_TRUE(settings::saveMainSettings(store(), settings));

    platform::SettingsStore next = reread();
    EXPECT_EQ(next.value(programKey, s("IntvAttrib")), QVariant(s("-5,2,3")));
    const MainSettings back = settings::loadMainSettings(next, programFolder);
    EXPECT_EQ(back.showDetails, true);
    EXPECT_EQ(back.showPrompt, false);
    EXPECT_EQ(back.personIndex, 4);
    EXPECT_EQ(back.personGroup, 2);
    EXPECT_EQ(back.dbName, settings.dbName);
    EXPECT_EQ(back.attributes, settings.attributes);

    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto document = platform::regfile::parse(file.readAll());
    ASSERT_TRUE(document);
    QStringList names;
    for (const auto& value : document->keys.at(0).values)
        names.append(value.name);
    EXPECT_EQ(names.join(u' '), s("Main_ShowDetails Main_ShowPrompt Person_Index Person_Group "
                                  "DB_Name PhAttrib EmAttrib IntlAttrib IntvAttrib WsAttrib "
                                  "MaAttrib PaAttrib AeAttrib AwAttrib SpAttrib"));
}

// The window tells the user once (the main window tests see the message).
TEST_F(MainSettingsTest, AFailedSaveSaysSo) {
    // The key exists, but no write can be stored.
    storeAll();
    makeUnwritable();
    EXPECT_FALSE(settings::saveMainSettings(store(), MainSettings{}));

    // The key cannot even be created.
    platform::SettingsStore empty(path());
    EXPECT_FALSE(settings::saveMainSettings(empty, MainSettings{}));
}

// On a full disk the close emptied the settings file without a word; at the next start DB_Name was
// gone and the user's database looked lost.
TEST_F(MainSettingsTest, AFullDiskAtCloseIsReportedOnceAndKeepsTheFile) {
    faults::FullFolder full;
    const QString file = full.filePath(s("cyclora.reg"));
    MainSettings stored;
    stored.dbName = s("/home/me/db.rec");
    {
        platform::SettingsStore first(file);
        ASSERT_TRUE(settings::saveMainSettings(first, stored));
    }
    const QByteArray before = faults::contents(file);
    platform::SettingsStore store(file);
    full.fill();
    MainSettings changed = stored;
    changed.dbName = QString(5000, u'x');
    bool committed = true;
    {
        platform::SettingsBatch batch(store); // as the main window's close does
        settings::saveMainSettings(store, changed);
        settings::saveWindowPosition(store, settings::mainFormName, {1, 2, 500, 800});
        committed = batch.commit().ok();
    }
    full.lift();
    EXPECT_FALSE(committed);
    EXPECT_EQ(faults::contents(file), before);
    platform::SettingsStore next(file);
    EXPECT_EQ(settings::loadMainSettings(next, s("/prog")).dbName, s("/home/me/db.rec"));
}

// Main_ColorScheme is read on its own: settings written before it existed still load whole, and
// whatever it holds never costs the other settings.
TEST_F(MainSettingsTest, TheColourSchemeIsReadOnItsOwn) {
    using appearance::SchemeChoice;
    EXPECT_EQ(settings::loadColourSchemeSetting(store()), SchemeChoice::System); // no key at all
    storeAll();
    EXPECT_EQ(settings::loadColourSchemeSetting(store()), SchemeChoice::System); // an old file
    struct Case {
        QVariant stored;
        SchemeChoice choice;
    };
    const Case cases[] = {{0, SchemeChoice::System}, {1, SchemeChoice::Light},
                          {2, SchemeChoice::Dark},   {3, SchemeChoice::System},
                          {-1, SchemeChoice::System}, {s("2"), SchemeChoice::System}};
    for (const Case& c : cases) {
        set(programKey, "Main_ColorScheme", c.stored);
        EXPECT_EQ(settings::loadColourSchemeSetting(store()), c.choice)
            << c.stored.toString().toStdString();
        const MainSettings all = load();
        EXPECT_EQ(all.personIndex, 2) << c.stored.toString().toStdString();
        EXPECT_EQ(all.dbName, s("/home/u/friends.rec"));
    }
    for (SchemeChoice choice : {SchemeChoice::Dark, SchemeChoice::Light, SchemeChoice::System}) {
        EXPECT_TRUE(settings::saveColourSchemeSetting(store(), choice));
        platform::SettingsStore next(path());
        EXPECT_EQ(settings::loadColourSchemeSetting(next), choice);
        EXPECT_EQ(next.value(programKey, s("Main_ColorScheme")).toInt(), static_cast<int>(choice));
    }
    makeUnwritable();
    EXPECT_FALSE(settings::saveColourSchemeSetting(store(), SchemeChoice::Dark));
}
