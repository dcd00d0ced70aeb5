#pragma once
// Every window's remembered place: restored when the window is made, stored when it closes,
// under the window's objectName. Without `withSize` only the top and left edges are kept. A place
// off every screen is not restored: the window is centred instead.
class QWidget;

namespace cyclora::platform {
class SettingsStore;
}

namespace cyclora::settings {

void restoreWindowPlace(QWidget& window, platform::SettingsStore& store, bool withSize);
void storeWindowPlace(const QWidget& window, platform::SettingsStore& store, bool withSize);

} // namespace cyclora::settings
