#pragma once
// What the close loop stores at its n-th close: every value of the main window's close derived
// from n, so a file that mixes two closes shows at once.
#include "settings/main_settings.h"
#include "settings/window_position.h"

inline cyclora::settings::MainSettings closeSettings(int n) {
    cyclora::settings::MainSettings settings;
    settings.showDetails = n % 2 == 1;
    settings.showPrompt = n % 2 == 0;
    settings.personIndex = n;
    settings.personGroup = n;
    settings.dbName = QStringLiteral("/data/db%1.rec").arg(n);
    for (auto& attribute : settings.attributes)
        attribute.width = 1 + n % 3;
    return settings;
}

inline cyclora::settings::WindowGeometry closeGeometry(int n) { return {n, n, 500 + n, 800 + n}; }
