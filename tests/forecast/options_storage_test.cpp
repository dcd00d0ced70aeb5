/*
 * Checks how forecast options are saved to and loaded from a settings file in a per-test temporary
 * folder. store() writes raw named values under the forecast key, and load() reads them with
 * loadForecastOptions; each goes through a SettingsStore of its own on the same path. complete()
 * gives a full valid set in the order expected on disk, and set() and erase_if then alter that set
 * one value at a time.
 */
#include "forecast/forecast_options.h"
#include "forecast/options_storage.h"

#include "platform/settings_store.h"
#include "temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace cyclora::forecast;
using cyclora::platform::SettingsStore;

namespace {

constexpr auto Sunny = ForecastKind::Sunny;
constexpr auto Rainy = ForecastKind::Rainy;
constexpr auto Critical = ForecastKind::Critical;

QString s(const char* text) { return QString::fromUtf8(text); }

} // namespace

class ForecastOptionsStorage : public ::testing::Test {
protected:
    QString path() const { return dir.path(s("cyclora.reg")); }

    // A store holding the given values under the forecast key, written through the store itself.
    void store(const std::vector<std::pair<const char*, QVariant>>& values) {
        SettingsStore settings(path());
        settings.createKey(forecastKeyPath());
        for (const auto& [name, value] : values)
            settings.setValue(forecastKeyPath(), s(name), value);
    }

    // Twenty-seven valid values: 25 flags and items as the 32-bit integer 0, DaysAmnt as the text
    // "20" and Str_mode as the integer 1. The damage test shows that the types matter: a text
    // Showallcritical or an integer DaysAmnt counts as damaged.
    static std::vector<std::pair<const char*, QVariant>> complete() {
        std::vector<std::pair<const char*, QVariant>> values;
        for (const char* name : {"Showallsunny",    "Sphcheck",  "Semcheck",     "Sinlcheck",
                                 "Sinvcheck",       "Sday",      "Sphday",       "Semday",
                                 "Sinlday",         "Sinvday",   "Showallrainy", "Rphcheck",
                                 "Remcheck",        "Rinlcheck", "Rinvcheck",    "Rday",
                                 "Rphday",          "Remday",    "Rinlday",      "Rinvday",
                                 "Showallcritical", "Cphcheck",  "Cemcheck",     "Cinlcheck",
                                 "Cinvcheck"})
            values.emplace_back(name, QVariant(qint32(0)));
        values.emplace_back("DaysAmnt", QVariant(s("20")));
        values.emplace_back("Str_mode", QVariant(qint32(1)));
        return values;
    }

    // Changes each entry of that name; a name that is not in the list adds nothing.
    static void set(std::vector<std::pair<const char*, QVariant>>& values, const char* name,
                    const QVariant& value) {
        for (auto& entry : values) {
            if (qstrcmp(entry.first, name) == 0)
                entry.second = value;
        }
    }

    ForecastOptions load() {
        SettingsStore settings(path());
        return loadForecastOptions(settings);
    }

    cyclora::testing::TempFolder dir;
};

TEST_F(ForecastOptionsStorage, FirstStartGivesTheDefaults) { EXPECT_EQ(load(), ForecastOptions()); }

// Everything is expected back as saved, the day count text "4x" included, except the search modes
// of Sunny and Critical: And and Neither both load as Or.
TEST_F(ForecastOptionsStorage, RoundTripWithOrRestored) {
    ForecastOptions o;
    o.setRhythmUsed(Sunny, 0, true);
    o.setRhythmItem(Sunny, 0, 2);
    o.setRhythmUsed(Sunny, 3, true);
    o.setRhythmItem(Sunny, 3, 1);
    o.setOverallItem(Rainy, 2);
    o.setRhythmUsed(Critical, 1, true);
    o.setStress(StressMode::Women);
    o.setDayCountText(s("4x")); // stored as typed
    o.setMode(Sunny, SearchMode::And);
    o.setMode(Critical, SearchMode::Neither);
    {
        SettingsStore settings(path());
        saveForecastOptions(o, settings);
        settings.writePending(); // as the program's close does
    }
    ForecastOptions expected = o;
    expected.setMode(Sunny, SearchMode::Or);
    expected.setMode(Critical, SearchMode::Or);
    EXPECT_EQ(load(), expected);
}

TEST_F(ForecastOptionsStorage, WritesTheValuesInOrder) {
    {
        SettingsStore settings(path());
        saveForecastOptions(ForecastOptions(), settings);
        settings.writePending(); // as the program's close does
    }
    const QString text = QString::fromUtf8(dir.readBytes(path()));
    qsizetype last = -1;
    for (const auto& [name, value] : complete()) {
        // The quotes on both sides anchor the whole name. A missing name gives -1, which fails the
        // check, because each position must lie past the last one and the last one starts at -1.
        const qsizetype at = text.indexOf(u'"' + s(name) + s("\"="));
        ASSERT_GT(at, last) << name;
        last = at;
    }
}

// Each case damages one value of a complete store, either by leaving it out or by giving it the
// wrong type or unreadable text. Plain defaults are expected, even for the values read before the
// damaged one.
TEST_F(ForecastOptionsStorage, DamagedValuesGiveAllTheDefaults) {
    struct Case {
        const char* name;
        QVariant value; // invalid: the value is left out
    };
    const Case cases[]{{"Sinvcheck", QVariant()},      {"Rday", QVariant()},
                       {"Str_mode", QVariant()},       {"Showallcritical", QVariant(s("1"))},
                       {"Semday", QVariant(s("two"))}, {"DaysAmnt", QVariant(qint32(20))}};
    for (const Case& c : cases) {
        // Each case starts from no file, so nothing of the previous case remains.
        QFile::remove(path());
        auto values = complete();
        set(values, "Sday", qint32(2)); // read before the damage, must not survive it
        set(values, "Showallsunny", qint32(0));
        set(values, "Sphcheck", qint32(1));
        if (c.value.isValid())
            set(values, c.name, c.value);
        else
            std::erase_if(values, [&](const auto& e) { return qstrcmp(e.first, c.name) == 0; });
        store(values);
        EXPECT_EQ(load(), ForecastOptions()) << c.name;
    }
}

TEST_F(ForecastOptionsStorage, OddButReadableValues) {
    auto values = complete();
    std::erase_if(values, [](const auto& e) { return qstrcmp(e.first, "DaysAmnt") == 0; });
    set(values, "Sday", qint32(7));
    set(values, "Rinvday", qint32(-1));
    set(values, "Rday", qint32(2));
    set(values, "Str_mode", qint32(7));
    set(values, "Remcheck", qint32(5)); // not 0: ticked
    set(values, "Showallrainy", qint32(0));
    // Both ticked: the show-all box, read last, wins as it does when the window sets its boxes.
    set(values, "Cphcheck", qint32(1));
    set(values, "Showallcritical", qint32(1));
    store(values);

    // Expected readings: a missing DaysAmnt is an empty text; Sday 7 and Rinvday -1 become item 0,
    // while Rday 2 stays 2; Str_mode 7 becomes Men; Remcheck 5 counts as ticked.
    const ForecastOptions o = load();
    EXPECT_EQ(o.dayCountText(), QString()); // a missing count is no failure
    EXPECT_EQ(o.sunny().overallItem, 0);
    EXPECT_EQ(o.rainy().items[3], 0);
    EXPECT_EQ(o.rainy().overallItem, 2);
    EXPECT_EQ(o.stress(), StressMode::Men);
    EXPECT_TRUE(o.rhythmUsed(Rainy, 1));
    EXPECT_FALSE(o.showAll(Rainy));
    EXPECT_TRUE(o.showAll(Critical));
    EXPECT_FALSE(o.rhythmUsed(Critical, 0));
}

TEST_F(ForecastOptionsStorage, ShowAllClearWithNoBoxTickedIsTickedAgain) {
    auto values = complete();
    set(values, "Showallsunny", qint32(0));
    store(values);
    // Every value of complete() is 0, so no sunny box is ticked and show-all is expected to be on.
    EXPECT_TRUE(load().showAll(Sunny));
}

TEST_F(ForecastOptionsStorage, AnUnwritableStoreIsLeftSilently) {
    QFile::remove(path());
    // A folder sits in the file's place, so saving cannot write; the save is expected to return
    // without throwing.
    ASSERT_TRUE(QDir().mkpath(path())); // a folder where the file should be
    SettingsStore settings(path());
    EXPECT_NO_THROW(saveForecastOptions(ForecastOptions(), settings));
}
