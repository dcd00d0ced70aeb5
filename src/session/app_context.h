#pragma once
// What the windows need from outside themselves, handed to them in one place (no globals), so a
// test builds the whole main window around a temporary folder, settings file and scripted boxes.
#include "platform/program_runner.h"

#include <QString>

#include <cstdlib>
#include <functional>

namespace cyclora::platform {
class SettingsStore;
class MessageService;
class DialogService;
class Shell;
class HelpViewer;
class Clock;
class DesktopColourScheme;
} // namespace cyclora::platform

namespace cyclora::session {

struct AppContext {
    QString programFolder; // without a trailing separator
    platform::SettingsStore& settings;
    platform::MessageService& messages;
    platform::DialogService& dialogs;
    platform::Shell& shell;
    platform::HelpViewer& help;
    platform::Clock& clock;
    // Pseudo-random integers >= 0 for the day descriptions; seeded from the clock at start.
    std::function<int()> random = [] { return std::rand(); };
    // Runs systemctl when the reminders are turned on or off.
    platform::ProgramRunner runProgram = platform::runProgram;
    // Whether the desktop asks for dark windows; none means it never does.
    platform::DesktopColourScheme* desktopScheme = nullptr;
};

} // namespace cyclora::session
