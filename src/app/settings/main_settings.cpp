/*
 * Reads and writes the main window's settings under the program's key in the settings store: the
 * detail and prompt flags, the selected person and group, the database path, and one attribute
 * text per rhythm. Loading starts from defaults that place the database in the program folder. A
 * missing key or any read error returns those defaults in full, so a read that fails partway also
 * drops the values read before it. Saving opens the key for writing, reports any failure through
 * the message service and returns false.
 */
#include "app/settings/main_settings.h"

#include "platform/message_service.h"
#include "platform/settings_store.h"

namespace cyclora::app::settings {

using platform::RegistryKey;
using platform::SettingsError;

namespace {

const QString showDetailsName = QStringLiteral("Main_ShowDetails");
const QString showPromptName = QStringLiteral("Main_ShowPrompt");
const QString personIndexName = QStringLiteral("Person_Index");
const QString personGroupName = QStringLiteral("Person_Group");
const QString dbNameName = QStringLiteral("DB_Name");

QString programKey() { return QString::fromLatin1(RegistryKey::programKey); }

// The settings argument is the starting point. Each read overwrites one field in turn, and a
// SettingsError from any read propagates to the caller, which catches it.
MainSettings readSettings(const RegistryKey& key, MainSettings settings) {
    settings.showDetails = key.readBool(showDetailsName);
    settings.showPrompt = key.readBool(showPromptName);
    settings.personIndex = key.readInteger(personIndexName);
    settings.personGroup = key.readInteger(personGroupName);
    settings.dbName = key.readString(dbNameName);
    // An attribute text that does not decode takes the rhythm's default colour through
    // attributeFromText, so it does not fail the load.
    for (int rhythm = 0; rhythm < engine::rhythmCount; ++rhythm)
        settings.attributes[static_cast<std::size_t>(rhythm)] = appearance::attributeFromText(
            key.readString(appearance::attributeValueName(rhythm)), rhythm);
    return settings;
}

} // namespace

MainSettings defaultMainSettings(const QString& programFolder) {
    MainSettings settings;
    settings.dbName = programFolder + QStringLiteral("/db.rec");
    return settings;
}

MainSettings loadMainSettings(platform::SettingsStore& store, const QString& programFolder) {
    const MainSettings defaults = defaultMainSettings(programFolder);
    RegistryKey key(store);
    // The key is opened without the write flag. When it cannot be opened, the defaults are
    // returned.
    if (!key.openKey(programKey(), false))
        return defaults;
    try {
        MainSettings settings = readSettings(key, defaults);
        key.closeKey();
        return settings;
    } catch (const SettingsError&) {
        key.closeKey();
        return defaults;
    }
}

bool saveMainSettings(platform::SettingsStore& store, const MainSettings& settings,
                      platform::MessageService& messages) {
    RegistryKey key(store);
    if (!key.openKey(programKey(), true)) {
        messages.showMessage(saveSettingsErrorText);
        return false;
    }
    // Values written before a failing write stay in the store. The key is closed on both paths.
    bool saved = true;
    try {
        key.writeBool(showDetailsName, settings.showDetails);
        key.writeBool(showPromptName, settings.showPrompt);
        key.writeInteger(personIndexName, settings.personIndex);
        key.writeInteger(personGroupName, settings.personGroup);
        key.writeString(dbNameName, settings.dbName);
        for (int rhythm = 0; rhythm < engine::rhythmCount; ++rhythm)
            key.writeString(appearance::attributeValueName(rhythm),
                            appearance::formatAttribute(
                                settings.attributes[static_cast<std::size_t>(rhythm)]));
    } catch (const SettingsError&) {
        messages.showMessage(saveSettingsErrorText);
        saved = false;
    }
    key.closeKey();
    return saved;
}

} // namespace cyclora::app::settings
