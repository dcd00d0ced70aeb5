#include "app/commands/key_table.h"

namespace cyclora::app {

namespace {

using enum KeyCondition;
using enum KeyConsumed;

constexpr std::string_view main = "MainForm";
constexpr std::string_view forecast = "FindDays";
constexpr std::string_view dayInfo = "DayInfo";

constexpr KeyBinding table[] = {
    {main, Qt::Key_PageUp, None, "MonthMinus", Yes},
    {main, Qt::Key_PageDown, None, "MonthPlus", Yes},
    {main, Qt::Key_End, None, "TodayBtn", Yes},
    {main, Qt::Key_Home, None, "DOBBtn", Yes},
    {main, Qt::Key_Left, None, "DayMinus", Yes},
    {main, Qt::Key_Right, None, "DayPlus", Yes},
    {main, Qt::Key_Insert, Ctrl, "Copy1", Yes},
    {main, Qt::Key_B, Alt, "DOBBtn", Always},
    {main, Qt::Key_C, Ctrl, "Copy1", Yes},
    {main, Qt::Key_C, AltWithoutCtrl, "ToolButton6", Always},
    {main, Qt::Key_D, Alt, "ToolButton4", Always},
    {main, Qt::Key_E, Alt, "AddBtn", Always},
    {main, Qt::Key_F, Alt, "ToolButton6", Always},
    {main, Qt::Key_H, Alt, "ToolButton9", Always},
    {main, Qt::Key_O, Alt, "ToolButton8", Always},
    {main, Qt::Key_P, Alt, "ToolButton1", Always},
    {main, Qt::Key_S, Alt, "ToolButton2", Always},
    {main, Qt::Key_T, Alt, "TodayBtn", Always},

    {forecast, Qt::Key_C, Alt, "LoadDefBtn", Always},
    {forecast, Qt::Key_G, Alt, "GoBtn", Always},

    // The view keys work without Alt, although the buttons' hints say "Alt + 1".
    {dayInfo, Qt::Key_Left, None, "PreviousBtn", Yes},
    {dayInfo, Qt::Key_Right, None, "NextBtn", Yes},
    {dayInfo, Qt::Key_1, None, "PrimaryBtn", Yes},
    {dayInfo, Qt::Key_2, None, "SecondaryBtn", Yes},
    {dayInfo, Qt::Key_3, None, "IchingBtn", Yes},
};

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

KeyDecision decideKey(std::string_view window, int key, Qt::KeyboardModifiers modifiers) {
    KeyDecision decision;
    bool ran = false;
    for (const KeyBinding& row : table) {
        if (row.window != window || row.key != key)
            continue;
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
