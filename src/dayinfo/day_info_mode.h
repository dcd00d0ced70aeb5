#pragma once

namespace cyclora::dayinfo {

// The day info window's views; 0 until the window is first activated.
using DayInfoMode = int;
inline constexpr DayInfoMode noView = 0;
inline constexpr DayInfoMode primaryView = 1;
inline constexpr DayInfoMode secondaryView = 2;
inline constexpr DayInfoMode iChingView = 3;

// Clicking the table or the picture moves on: 1 to 2, 2 to 3, 3 to 1.
constexpr DayInfoMode nextView(DayInfoMode view) { return view % 3 + 1; }

} // namespace cyclora::dayinfo
