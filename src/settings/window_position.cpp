/*
 * Reads and writes a window's place as integers under a subkey of the program key named after the
 * window's component. Loading opens only an existing subkey and reports Designed only when
 * accessKey returns Done; any other result gives CentreOnScreen along with whatever values were
 * read. Saving creates the subkey if needed and commits the writes through a SettingsBatch. Each
 * overload without withSize asks for the size only for the main window.
 */
#include "settings/window_position.h"

#include "platform/settings_store.h"

namespace cyclora::settings {

using platform::accessKey;
using platform::KeyAccess;
using platform::KeyOpening;
using platform::RegistryKey;

namespace {

const QString topName = QStringLiteral("Top");
const QString leftName = QStringLiteral("Left");
const QString heightName = QStringLiteral("Height");
const QString widthName = QStringLiteral("Width");

} // namespace

// The path is the program key, a backslash, then the component name, so "CColors" gives the
// program key followed by \CColors.
QString windowKeyPath(const QString& componentName) {
    return QString::fromLatin1(RegistryKey::programKey) + u'\\' + componentName;
}

WindowPosition loadWindowPosition(platform::SettingsStore& store, const QString& componentName,
                                  bool withSize) {
    WindowPosition position;
    // KeyOpening::Existing: reading never asks for a missing subkey to be created.
    const KeyAccess read =
        accessKey(store, windowKeyPath(componentName), KeyOpening::Existing, [&](RegistryKey& key) {
            position.top = key.readInteger(topName);
            position.left = key.readInteger(leftName);
            // Without withSize, height and width stay empty optionals.
            if (withSize) {
                position.height = key.readInteger(heightName);
                position.width = key.readInteger(widthName);
            }
        });
    // Any result other than Done centres the window, even when some values were read.
    position.placement = read == KeyAccess::Done ? Placement::Designed : Placement::CentreOnScreen;
    return position;
}

WindowPosition loadWindowPosition(platform::SettingsStore& store, const QString& componentName) {
    // True only for exactly "MainForm"; any other name, e.g. "CColors", loads just Top and Left.
    return loadWindowPosition(store, componentName, componentName == mainFormName);
}

void saveWindowPosition(platform::SettingsStore& store, const QString& componentName,
                        const WindowGeometry& geometry, bool withSize) {
    platform::SettingsBatch batch(store);
    const KeyAccess written = accessKey(store, windowKeyPath(componentName),
                                        KeyOpening::CreateMissing, [&](RegistryKey& key) {
                                            key.writeInteger(topName, geometry.top);
                                            key.writeInteger(leftName, geometry.left);
                                            if (withSize) {
                                                key.writeInteger(heightName, geometry.height);
                                                key.writeInteger(widthName, geometry.width);
                                            }
                                        });
    // Written with the program's close (or any write before it); a position that cannot be
    // stored only means the window is centred next time.
    if (written != KeyAccess::NotOpened)
        batch.commitLater();
}

void saveWindowPosition(platform::SettingsStore& store, const QString& componentName,
                        const WindowGeometry& geometry) {
    saveWindowPosition(store, componentName, geometry, componentName == mainFormName);
}

} // namespace cyclora::settings
