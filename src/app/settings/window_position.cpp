/*
 * Stores and restores a window's top and left, and for the main form its height and width, in a
 * subkey of the program key named after the component. Loading returns a default WindowPosition
 * when the key cannot be opened. Once the key is open, placement becomes Designed unless a read
 * throws; a throw switches it to CentreOnScreen and keeps any fields read before the throw. Saving
 * drops both open and write failures without a message. The overloads without withSize store the
 * size only for mainFormName.
 */
#include "app/settings/window_position.h"

#include "platform/settings_store.h"

namespace cyclora::app::settings {

using platform::RegistryKey;
using platform::SettingsError;

namespace {

const QString topName = QStringLiteral("Top");
const QString leftName = QStringLiteral("Left");
const QString heightName = QStringLiteral("Height");
const QString widthName = QStringLiteral("Width");

} // namespace

// For example, component "Options" gives the program key, a backslash, then "Options".
QString windowKeyPath(const QString& componentName) {
    return QString::fromLatin1(RegistryKey::programKey) + u'\\' + componentName;
}

WindowPosition loadWindowPosition(platform::SettingsStore& store, const QString& componentName,
                                  bool withSize) {
    WindowPosition position;
    RegistryKey key(store);
    if (!key.openKey(windowKeyPath(componentName), false))
        return position;
    try {
        // Designed is set before the reads, so a complete read leaves it in place and a throw
        // midway replaces it.
        position.placement = Placement::Designed;
        position.top = key.readInteger(topName);
        position.left = key.readInteger(leftName);
        // Without size, height and width keep the values of a default WindowPosition.
        if (withSize) {
            position.height = key.readInteger(heightName);
            position.width = key.readInteger(widthName);
        }
    } catch (const SettingsError&) {
        position.placement = Placement::CentreOnScreen;
    }
    key.closeKey();
    return position;
}

WindowPosition loadWindowPosition(platform::SettingsStore& store, const QString& componentName) {
    // Only the main form's component gets its size read; every other component gets only top and
    // left.
    return loadWindowPosition(store, componentName, componentName == mainFormName);
}

void saveWindowPosition(platform::SettingsStore& store, const QString& componentName,
                        const WindowGeometry& geometry, bool withSize) {
    RegistryKey key(store);
    // The key is opened for writing; if it cannot be opened, nothing is saved and no message is
    // shown.
    if (!key.openKey(windowKeyPath(componentName), true))
        return;
    try {
        key.writeInteger(topName, geometry.top);
        key.writeInteger(leftName, geometry.left);
        if (withSize) {
            key.writeInteger(heightName, geometry.height);
            key.writeInteger(widthName, geometry.width);
        }
    } catch (const SettingsError&) {
        // A position that cannot be stored only means the window is centred next time.
    }
    key.closeKey();
}

void saveWindowPosition(platform::SettingsStore& store, const QString& componentName,
                        const WindowGeometry& geometry) {
    saveWindowPosition(store, componentName, geometry, componentName == mainFormName);
}

} // namespace cyclora::app::settings
