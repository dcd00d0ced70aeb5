/*
 * Restores and stores a window's position, and optionally its size, in the settings store under
 * the window's objectName, through loadWindowPosition and saveWindowPosition. Restoring applies
 * each edge that was loaded and keeps the size at least the window's minimum. It then centres the
 * window on the primary screen when the stored placement asks for it, or when the title area is on
 * none of the screens' available areas.
 */
#include "windows/place/window_place.h"

#include "settings/screen_placement.h"
#include "settings/window_position.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace cyclora::settings {

void restoreWindowPlace(QWidget& window, platform::SettingsStore& store, bool withSize) {
    const WindowPosition position = loadWindowPosition(store, window.objectName(), withSize);
    // Values read before a failed one stay applied.
    if (position.top)
        window.move(window.x(), *position.top);
    if (position.left)
        window.move(*position.left, window.y());
    if (position.height)
        window.resize(window.width(), std::max(*position.height, window.minimumHeight()));
    if (position.width)
        window.resize(std::max(*position.width, window.minimumWidth()), window.height());
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    // Reachability is judged on the frame after the moves and resizes above, so it covers the
    // restored place and size.
    const bool reachable = titleAreaOnScreen(window.frameGeometry(), screens);
    if (position.placement == Placement::CentreOnScreen || !reachable) {
        // Without a primary screen, the restored place is left as it is.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = window.frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window.move(frame.topLeft());
        }
    }
}

void storeWindowPlace(const QWidget& window, platform::SettingsStore& store, bool withSize) {
    // The values are passed as y, x, height and width, in that order.
    saveWindowPosition(store, window.objectName(),
                       {window.y(), window.x(), window.height(), window.width()}, withSize);
}

} // namespace cyclora::settings
