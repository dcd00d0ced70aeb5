#pragma once
// The main window's settings in the program's settings key: read all or nothing at creation,
// written back at close.
#include "appearance/chart_attributes.h"
#include "appearance/colour_scheme.h"

#include <QString>

namespace cyclora::platform {
class SettingsStore;
class SettingsBatch;
} // namespace cyclora::platform

namespace cyclora::settings {

struct MainSettings {
    bool showDetails = false; // the hidden "Show details" option, only carried through
    bool showPrompt = true;   // "Show startup prompt"
    int personIndex = 0;      // within the selected group; -1 when none was selected
    int personGroup = 1;
    QString dbName; // full path of the names database
    appearance::ChartAttributes attributes = appearance::defaultAttributes();
};

inline const QString saveSettingsErrorText =
    QStringLiteral("Error while saving settings to Windows registry");

// The defaults: the names database is db.rec in the program's folder.
MainSettings defaultMainSettings(const QString& programFolder);

// Reads Main_ShowDetails, Main_ShowPrompt, Person_Index, Person_Group, DB_Name and the ten
// attribute strings in this order. When the key does not open or any read fails, every setting
// takes its default; a stored attribute text that does not decode gives its rhythm the default
// colour and keeps what was decoded.
MainSettings loadMainSettings(platform::SettingsStore& store, const QString& programFolder);

// Writes in the same order, creating the key, as one write of the settings file (or as part of
// the open SettingsBatch). On failure the writes before it stay. Returns whether everything was
// written; the caller tells the user saveSettingsErrorText once.
bool saveMainSettings(platform::SettingsStore& store, const MainSettings& settings);

// Main_Remind, "Remind me of critical days", in the same key. Older settings lack it: read on its
// own, missing or unreadable it is off and the other settings stay. Written when the option
// changes, since it follows what was set up in the user's session at that moment.
bool loadRemindSetting(platform::SettingsStore& store);
bool saveRemindSetting(platform::SettingsStore& store, bool remind);

// Main_ColorScheme, the Options menu's "Appearance": 0 follows the desktop, 1 light, 2 dark. Read
// on its own as Main_Remind is; missing, unreadable or out of range it follows the desktop.
// Written when the user changes it.
appearance::SchemeChoice loadColourSchemeSetting(platform::SettingsStore& store);
bool saveColourSchemeSetting(platform::SettingsStore& store, appearance::SchemeChoice choice);

} // namespace cyclora::settings
