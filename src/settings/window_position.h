#pragma once
// Where each window goes on the screen: Top and Left (and for the main window Height and Width)
// under the subkey named after the window's component name, e.g. SOFTWARE\Wexlo\Cyclora\MainForm.
#include <QString>

#include <optional>

namespace cyclora::platform {
class SettingsStore;
}

namespace cyclora::settings {

enum class Placement {
    Designed,       // stay where the stored values put the window
    CentreOnScreen, // centre the window on the screen
};

// What was read; a value read before a failed one is kept (and applied by the window).
struct WindowPosition {
    std::optional<int> top;
    std::optional<int> left;
    std::optional<int> height;
    std::optional<int> width;
    Placement placement = Placement::CentreOnScreen;
};

struct WindowGeometry {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
};

inline const QString mainFormName = QStringLiteral("MainForm");

QString windowKeyPath(const QString& componentName);

// withSize: also Height and Width (the main window only).
WindowPosition loadWindowPosition(platform::SettingsStore& store, const QString& componentName,
                                  bool withSize);
// withSize when the component is "MainForm".
WindowPosition loadWindowPosition(platform::SettingsStore& store, const QString& componentName);

// Creates the subkey; a failed write is ignored, and nothing is written when the subkey cannot be
// opened. One write of the settings file, or part of the open SettingsBatch.
void saveWindowPosition(platform::SettingsStore& store, const QString& componentName,
                        const WindowGeometry& geometry, bool withSize);
void saveWindowPosition(platform::SettingsStore& store, const QString& componentName,
                        const WindowGeometry& geometry);

} // namespace cyclora::settings
