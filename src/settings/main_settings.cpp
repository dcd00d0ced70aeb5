/*
 * Maps MainSettings and the Main_Remind and Main_ColorScheme values onto named values in the
 * program's key, each through accessKey. Loading fills a copy of the defaults and keeps it only
 * when accessKey reports Done, so a single failed read gives all the defaults. Each save opens its
 * own SettingsBatch before writing, so its writes reach the file as one replacement at commit, or
 * become part of an outer batch already open. Remind and colour scheme are read by their own
 * calls, so their failure leaves the main settings as loaded.
 */
#include "settings/main_settings.h"

#include "platform/settings_store.h"

namespace cyclora::settings {

using platform::accessKey;
using platform::KeyAccess;
using platform::KeyOpening;
using platform::RegistryKey;

namespace {

const QString showDetailsName = QStringLiteral("Main_ShowDetails");
const QString showPromptName = QStringLiteral("Main_ShowPrompt");
const QString personIndexName = QStringLiteral("Person_Index");
const QString personGroupName = QStringLiteral("Person_Group");
const QString dbNameName = QStringLiteral("DB_Name");
const QString remindName = QStringLiteral("Main_Remind");
const QString colourSchemeName = QStringLiteral("Main_ColorScheme");

// Converts the Latin-1 constant to a QString on each call.
QString programKey() { return QString::fromLatin1(RegistryKey::programKey); }

// Takes the defaults by value and overwrites each field in turn; a read that throws abandons this
// copy, and accessKey's result then decides what the caller keeps.
MainSettings readSettings(const RegistryKey& key, MainSettings settings) {
    settings.showDetails = key.readBool(showDetailsName);
    settings.showPrompt = key.readBool(showPromptName);
    settings.personIndex = key.readInteger(personIndexName);
    settings.personGroup = key.readInteger(personGroupName);
    settings.dbName = key.readString(dbNameName);
    for (int rhythm = 0; rhythm < engine::rhythmCount; ++rhythm)
        settings.attributes[static_cast<std::size_t>(rhythm)] = appearance::attributeFromText(
            key.readString(appearance::attributeValueName(rhythm)), rhythm);
    return settings;
}

} // namespace

MainSettings defaultMainSettings(const QString& programFolder) {
    MainSettings settings;
    // With programFolder "/opt/cyclora" this gives "/opt/cyclora/db.rec"; the folder carries no
    // trailing separator.
    settings.dbName = programFolder + QStringLiteral("/db.rec");
    return settings;
}

MainSettings loadMainSettings(platform::SettingsStore& store, const QString& programFolder) {
    const MainSettings defaults = defaultMainSettings(programFolder);
    MainSettings settings = defaults;
    const KeyAccess read =
        accessKey(store, programKey(), KeyOpening::Existing,
                  [&](RegistryKey& key) { settings = readSettings(key, defaults); });
    // settings may be partly filled when a read threw; returning defaults discards that part.
    return read == KeyAccess::Done ? settings : defaults;
}

bool saveMainSettings(platform::SettingsStore& store, const MainSettings& settings) {
    // The batch exists before accessKey runs, so every write inside the lambda joins one write of
    // the file.
    platform::SettingsBatch batch(store);
    const KeyAccess written =
        accessKey(store, programKey(), KeyOpening::CreateMissing, [&](RegistryKey& key) {
            key.writeBool(showDetailsName, settings.showDetails);
            key.writeBool(showPromptName, settings.showPrompt);
            key.writeInteger(personIndexName, settings.personIndex);
            key.writeInteger(personGroupName, settings.personGroup);
            key.writeString(dbNameName, settings.dbName);
            for (int rhythm = 0; rhythm < engine::rhythmCount; ++rhythm)
                key.writeString(appearance::attributeValueName(rhythm),
                                appearance::formatAttribute(
                                    settings.attributes[static_cast<std::size_t>(rhythm)]));
        });
    // What was written before a failed write stays.
    const bool committed = written != KeyAccess::NotOpened && batch.commit().ok();
    return written == KeyAccess::Done && committed;
}

bool loadRemindSetting(platform::SettingsStore& store) {
    bool remind = false;
    accessKey(store, programKey(), KeyOpening::Existing,
              [&](RegistryKey& key) { remind = key.readBool(remindName); });
    return remind;
}

bool saveRemindSetting(platform::SettingsStore& store, bool remind) {
    platform::SettingsBatch batch(store);
    const KeyAccess written =
        accessKey(store, programKey(), KeyOpening::CreateMissing,
                  [&](RegistryKey& key) { key.writeBool(remindName, remind); });
    // The && skips commit unless every write succeeded; the uncommitted batch then restores the
    // store as it was.
    return written == KeyAccess::Done && batch.commit().ok();
}

appearance::SchemeChoice loadColourSchemeSetting(platform::SettingsStore& store) {
    // Stays 0 when the key is missing or the read throws.
    int number = 0;
    accessKey(store, programKey(), KeyOpening::Existing,
              [&](RegistryKey& key) { number = key.readInteger(colourSchemeName); });
    return appearance::schemeChoiceFromNumber(number);
}

bool saveColourSchemeSetting(platform::SettingsStore& store, appearance::SchemeChoice choice) {
    platform::SettingsBatch batch(store);
    const KeyAccess written =
        accessKey(store, programKey(), KeyOpening::CreateMissing, [&](RegistryKey& key) {
            // The enum's underlying number is stored, the same number schemeChoiceFromNumber reads
            // back.
            key.writeInteger(colourSchemeName, static_cast<int>(choice));
        });
    return written == KeyAccess::Done && batch.commit().ok();
}

} // namespace cyclora::settings
