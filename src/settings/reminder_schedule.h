#pragma once
// The daily critical-day reminder, run without the program: the systemd user timer that the
// installation ships, or, where no user manager runs, an XDG autostart entry that reminds at
// each login. Turning it on or off changes the user's session at once; Main_Remind remembers the
// choice.
#include "platform/program_runner.h"

#include <QString>

namespace cyclora::settings {

inline const QString reminderTimer = QStringLiteral("cyclora-remind.timer");
inline const QString reminderAutostartFile = QStringLiteral("cyclora-remind.desktop");

enum class ReminderWay {
    Timer,
    Autostart,
    None // neither could be set up
};

// Enables and starts the timer (systemctl --user enable --now); when that fails, writes the
// autostart entry that runs cliProgram instead. A timer set up removes an older autostart entry.
ReminderWay turnRemindersOn(const platform::ProgramRunner& run, const QString& autostartFolder,
                            const QString& cliProgram);
// Disables and stops the timer and removes the autostart entry; what is not there is no fault.
void turnRemindersOff(const platform::ProgramRunner& run, const QString& autostartFolder);

// The user's autostart folder ($XDG_CONFIG_HOME/autostart).
QString userAutostartFolder();
// The autostart entry's text: a hidden-from-menus application that runs `cliProgram remind`.
QByteArray autostartEntry(const QString& cliProgram);

inline const QString remindersFailedText = QStringLiteral(
    "The reminders could not be turned on: neither the systemd user timer nor an autostart entry "
    "could be set up.");

} // namespace cyclora::settings
