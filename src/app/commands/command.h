#pragma once
// The main window's commands. Each is one QAction, named after the control that runs it (its
// objectName is what the key table and the tests know it by); its button, its menu entries and
// its keys all run that one action.
#include <array>
#include <string_view>

namespace cyclora::app {

enum class Command {
    Print,
    SavePicture,
    DayInfo,          // the calculation date
    DayInfoAtPointer, // the day under the last chart click
    Forecast,
    Options,
    Help,
    Copy,
    NamesDatabase,
    ChartSettings,
    Close,
    MonthBack,
    DayBack,
    DayForward,
    MonthForward,
    Today,
    BirthDate,
    ShowDetails,
    ShowStartupPrompt,
    CompareWith,
    RemindCriticalDays,
    AppearanceSystem, // "Appearance": follow the desktop, always light, always dark
    AppearanceLight,
    AppearanceDark,
};
inline constexpr int commandCount = static_cast<int>(Command::AppearanceDark) + 1;

inline constexpr std::array<std::string_view, commandCount> commandNames{
    "ToolButton1", "ToolButton2", "ToolButton4", "GetDayinfo1", "ToolButton6",
    "ToolButton8", "ToolButton9", "Copy1",       "AddBtn",      "ChartSettings1",
    "ExitBtn",     "MonthMinus",  "DayMinus",    "DayPlus",     "MonthPlus",
    "TodayBtn",    "DOBBtn",      "Describe",    "Prompt",      "CompareWith1",
    "Remind",      "AppearanceSystem", "AppearanceLight", "AppearanceDark",
};

constexpr std::string_view commandName(Command command) {
    return commandNames[static_cast<std::size_t>(command)];
}

} // namespace cyclora::app
