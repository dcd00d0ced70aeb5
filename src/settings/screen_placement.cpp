#include "settings/screen_placement.h"

#include <algorithm>

namespace cyclora::settings {

bool titleAreaOnScreen(const QRect& frame, const QList<QRect>& availableScreens) {
    const QRect title(frame.left(), frame.top(), frame.width(), titleAreaHeight);
    // A grip of 100 pixels (or the whole title of a narrower window) at its full height.
    const int neededWidth = std::min(100, std::max(1, frame.width()));
    return std::any_of(availableScreens.begin(), availableScreens.end(), [&](const QRect& screen) {
        const QRect shared = title.intersected(screen);
        return shared.width() >= neededWidth && shared.height() >= titleAreaHeight &&
               frame.top() >= screen.top();
    });
}

} // namespace cyclora::settings
