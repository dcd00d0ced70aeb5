/*
 * Holds one fixed table of keys for the main, forecast and day info windows and decides what a key
 * press does in the window that has it. Each row pairs a window name and a key with a modifier
 * condition, a command name and a consume rule; decideKey walks every row of that window and key
 * in table order. The first row whose condition holds supplies the command, and any Always row
 * consumes the key even when no condition holds. Command names are the objectNames of the windows'
 * QActions, so the caller finds the action to trigger by that name.
 */
#include "app/commands/key_table.h"

#include "app/commands/command.h"
#include "app/main_window.h"
#include "windows/day_info/day_info_window.h"
#include "windows/forecast/forecast_window.h"

namespace cyclora::app {

namespace {

using enum KeyCondition;
using enum KeyConsumed;

// These are compared with the active window's objectName.
constexpr std::string_view mainWindow = MainWindow::windowName;
constexpr std::string_view forecastWindow = forecast::ui::ForecastWindow::windowName;
constexpr std::string_view dayInfoWindow = dayinfo::DayInfoWindow::windowName;

// The same name buildCommands gives the command's QAction as its objectName.
constexpr std::string_view run(Command command) { return commandName(command); }

constexpr KeyBinding table[] = {
    {mainWindow, Qt::Key_PageUp, None, run(Command::MonthBack), Yes},
    {mainWindow, Qt::Key_PageDown, None, run(Command::MonthForward), Yes},
    {mainWindow, Qt::Key_End, None, run(Command::Today), Yes},
    {mainWindow, Qt::Key_Home, None, run(Command::BirthDate), Yes},
    {mainWindow, Qt::Key_Left, None, run(Command::DayBack), Yes},
    {mainWindow, Qt::Key_Right, None, run(Command::DayForward), Yes},
    {mainWindow, Qt::Key_Insert, Ctrl, run(Command::Copy), Yes},
    {mainWindow, Qt::Key_B, Alt, run(Command::BirthDate), Always},
    {mainWindow, Qt::Key_C, Ctrl, run(Command::Copy), Yes},
    {mainWindow, Qt::Key_C, AltWithoutCtrl, run(Command::Forecast), Always},
    {mainWindow, Qt::Key_D, Alt, run(Command::DayInfo), Always},
    {mainWindow, Qt::Key_E, Alt, run(Command::NamesDatabase), Always},
    {mainWindow, Qt::Key_F, Alt, run(Command::Forecast), Always},
    {mainWindow, Qt::Key_H, Alt, run(Command::Help), Always},
    {mainWindow, Qt::Key_M, Alt, run(Command::CompareWith), Always},
    {mainWindow, Qt::Key_O, Alt, run(Command::Options), Always},
    {mainWindow, Qt::Key_P, Alt, run(Command::Print), Always},
    {mainWindow, Qt::Key_S, Alt, run(Command::SavePicture), Always},
    {mainWindow, Qt::Key_T, Alt, run(Command::Today), Always},

    {forecastWindow, Qt::Key_C, Alt, forecast::ui::ForecastWindow::defaultsCommandName, Always},
    {forecastWindow, Qt::Key_G, Alt, forecast::ui::ForecastWindow::goCommandName, Always},

    // The view keys work without Alt, although the buttons' hints say "Alt + 1".
    {dayInfoWindow, Qt::Key_Left, None, dayinfo::DayInfoWindow::previousCommandName, Yes},
    {dayInfoWindow, Qt::Key_Right, None, dayinfo::DayInfoWindow::nextCommandName, Yes},
    {dayInfoWindow, Qt::Key_1, None, dayinfo::DayInfoWindow::primaryCommandName, Yes},
    {dayInfoWindow, Qt::Key_2, None, dayinfo::DayInfoWindow::secondaryCommandName, Yes},
    {dayInfoWindow, Qt::Key_3, None, dayinfo::DayInfoWindow::iChingCommandName, Yes},
};

// Only Alt and Ctrl are tested; Shift and any other modifier never change the answer, and a
// condition outside the enum holds for nothing.
bool holds(KeyCondition condition, Qt::KeyboardModifiers modifiers) {
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    switch (condition) {
    case None: return true;
    case Alt: return alt;
    case Ctrl: return ctrl;
    case AltWithoutCtrl: return alt && !ctrl;
    }
    return false;
}

} // namespace

std::span<const KeyBinding> keyTable() { return table; }

// Every row is visited even after a match, because a later Always row can still consume the key.
KeyDecision decideKey(std::string_view window, int key, Qt::KeyboardModifiers modifiers) {
    KeyDecision decision;
    bool ran = false;
    for (const KeyBinding& row : table) {
        if (row.window != window || row.key != key)
            continue;
        // For C in the main window: Ctrl+C runs Copy; Alt+C runs Forecast; Ctrl+Alt+C meets the
        // Ctrl row first and runs Copy; plain C runs nothing, yet the Forecast row's Always
        // consumes it.
        if (!ran && holds(row.condition, modifiers)) {
            ran = true;
            decision.command = row.command;
            decision.consumed = true;
        }
        if (row.consumed == Always)
            decision.consumed = true;
    }
    return decision;
}

} // namespace cyclora::app
