// Closes the main window's settings again and again, as the window's close does, until it is
// killed; the close kill test runs it.
#include "close_values.h"
#include "platform/settings_store.h"
#include "settings/main_settings.h"
#include "settings/window_position.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    using namespace cyclora;
    platform::SettingsStore store(QString::fromLocal8Bit(argv[1]));
    std::puts("ready");
    std::fflush(stdout);
    for (int n = 1;; ++n) {
        platform::SettingsBatch batch(store);
        settings::saveMainSettings(store, closeSettings(n));
        settings::saveWindowPosition(store, settings::mainFormName, closeGeometry(n));
        if (!batch.commit())
            return 1;
    }
}
