#pragma once
// Whether a remembered window place can be used on today's screens: a window whose title area lies
// off every screen (another monitor, a smaller screen, a changed scale) could not be reached or
// moved, so it is centred instead.
#include <QList>
#include <QRect>

namespace cyclora::settings {

// The strip at the top of the frame that the user grabs to move the window.
inline constexpr int titleAreaHeight = 24;

// True when enough of the frame's title area lies on one available screen to grab it.
bool titleAreaOnScreen(const QRect& frame, const QList<QRect>& availableScreens);

} // namespace cyclora::settings
