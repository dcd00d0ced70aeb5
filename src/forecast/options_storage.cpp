/*
 * Reads and writes the forecast window's options as named values under forecastKeyPath in the
 * settings store. Each tab has a TabNames table of value names, and readTab and writeTab walk
 * those tables. loadForecastOptions fills the options inside accessKey's callback and keeps them
 * only when the access reports Done. saveForecastOptions writes inside a SettingsBatch and
 * schedules its commit unless the key never opened. The stress mode is stored as an integer that
 * readOptions maps back.
 */
#include "forecast/options_storage.h"

#include "platform/settings_store.h"

namespace cyclora::forecast {

namespace {

using platform::accessKey;
using platform::KeyAccess;
using platform::KeyOpening;
using platform::RegistryKey;

// Every value name here is an ASCII literal, so Latin-1 conversion maps each char directly.
QString s(const char* name) { return QString::fromLatin1(name); }

// Value names per tab: show-all, the four rhythm boxes, the overall list, the four rhythm lists.
struct TabNames {
    const char* showAll;
    std::array<const char*, rhythmSlots> boxes;
    const char* overallList;
    std::array<const char*, rhythmSlots> lists;
};
constexpr TabNames sunnyNames{"Showallsunny",
                              {"Sphcheck", "Semcheck", "Sinlcheck", "Sinvcheck"},
                              "Sday",
                              {"Sphday", "Semday", "Sinlday", "Sinvday"}};
constexpr TabNames rainyNames{"Showallrainy",
                              {"Rphcheck", "Remcheck", "Rinlcheck", "Rinvcheck"},
                              "Rday",
                              {"Rphday", "Remday", "Rinlday", "Rinvday"}};
// The critical tab has a null overallList and no list names. readTab and writeTab both test
// overallList, so only its show-all and rhythm boxes are stored.
constexpr TabNames criticalNames{
    "Showallcritical", {"Cphcheck", "Cemcheck", "Cinlcheck", "Cinvcheck"}, nullptr, {}};

// The rhythm boxes are read before show-all and each goes through the click rules, as the
// window's boxes do when they are set one by one; a contradictory store thus ends consistent.
void readTab(const RegistryKey& key, const TabNames& names, ForecastKind kind,
             ForecastOptions& options) {
    for (int slot = 0; slot < rhythmSlots; ++slot)
        options.setRhythmUsed(kind, slot, key.readBool(s(names.boxes[slot])));
    options.setShowAll(kind, key.readBool(s(names.showAll)));
    if (names.overallList) {
        options.setOverallItem(kind, key.readInteger(s(names.overallList)));
        for (int slot = 0; slot < rhythmSlots; ++slot)
            options.setRhythmItem(kind, slot, key.readInteger(s(names.lists[slot])));
    }
    // The mode is never written, so every load sets it again here.
    options.setMode(kind, SearchMode::Or);
}

ForecastOptions readOptions(const RegistryKey& key) {
    ForecastOptions options;
    readTab(key, sunnyNames, ForecastKind::Sunny, options);
    readTab(key, rainyNames, ForecastKind::Rainy, options);
    readTab(key, criticalNames, ForecastKind::Critical, options);
    options.setDayCountText(key.readString(QStringLiteral("DaysAmnt")));
    // 1 and 2 select All and Women. Any other number falls to Men, including the 3 that
    // storedStressMode writes for Men.
    switch (key.readInteger(QStringLiteral("Str_mode"))) {
    case 1: options.setStress(StressMode::All); break;
    case 2: options.setStress(StressMode::Women); break;
    default: options.setStress(StressMode::Men); break;
    }
    return options;
}

void writeTab(RegistryKey& key, const TabNames& names, ForecastKind kind,
              const ForecastOptions& options) {
    key.writeBool(s(names.showAll), options.showAll(kind));
    for (int slot = 0; slot < rhythmSlots; ++slot)
        key.writeBool(s(names.boxes[slot]), options.rhythmUsed(kind, slot));
    if (!names.overallList)
        return;
    // Only sunny and rainy get here, because critical returned at the null overallList check.
    const ThresholdTab& tab = kind == ForecastKind::Sunny ? options.sunny() : options.rainy();
    key.writeInteger(s(names.overallList), tab.overallItem);
    for (int slot = 0; slot < rhythmSlots; ++slot)
        key.writeInteger(s(names.lists[slot]), tab.items[slot]);
}

int storedStressMode(StressMode mode) {
    switch (mode) {
    case StressMode::All: return 1;
    case StressMode::Women: return 2;
    case StressMode::Men: return 3;
    }
    // A value outside the three enumerators is stored as Men's 3.
    return 3;
}

} // namespace

QString forecastKeyPath() {
    // The subkey is joined to the program key with a backslash separator.
    return QString::fromLatin1(RegistryKey::programKey) + QStringLiteral("\\ForthToTheFuture");
}

ForecastOptions loadForecastOptions(platform::SettingsStore& store) {
    ForecastOptions options;
    // With Existing, a missing key is not created by a load, and the callback that replaces
    // options is not run.
    const KeyAccess read = accessKey(store, forecastKeyPath(), KeyOpening::Existing,
                                     [&](RegistryKey& key) { options = readOptions(key); });
    // Any result but Done gives the defaults, even if the callback had already filled options.
    return read == KeyAccess::Done ? options : ForecastOptions();
}

void saveForecastOptions(const ForecastOptions& options, platform::SettingsStore& store) {
    // The batch is created before accessKey, so every write below joins it.
    platform::SettingsBatch batch(store);
    const KeyAccess written =
        accessKey(store, forecastKeyPath(), KeyOpening::CreateMissing, [&](RegistryKey& key) {
            writeTab(key, sunnyNames, ForecastKind::Sunny, options);
            writeTab(key, rainyNames, ForecastKind::Rainy, options);
            writeTab(key, criticalNames, ForecastKind::Critical, options);
            key.writeString(QStringLiteral("DaysAmnt"), options.dayCountText());
            key.writeInteger(QStringLiteral("Str_mode"), storedStressMode(options.stress()));
        });
    // Kept for the program's close, like the window's place: closing the window writes no file.
    // What was stored before a failure stays; the next load falls back to the defaults if need be.
    if (written != KeyAccess::NotOpened)
        batch.commitLater();
}

} // namespace cyclora::forecast
