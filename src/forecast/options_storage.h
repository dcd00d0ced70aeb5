#pragma once
// The forecast options in the settings store, under the program key's subkey ForthToTheFuture.
// Neither the OR/AND choices nor the shown tab are kept: each program start begins with OR.
#include "forecast/forecast_options.h"

#include <QString>

namespace cyclora::platform {
class SettingsStore;
}

namespace cyclora::forecast {

QString forecastKeyPath();

// The stored options, or all the defaults when the key is missing or any value other than
// DaysAmnt is missing or of another type. A missing DaysAmnt gives an empty count box.
ForecastOptions loadForecastOptions(platform::SettingsStore& store);

// Writes every option, as one write of the settings file (or as part of the open SettingsBatch);
// the first value that cannot be written ends the writing, silently.
void saveForecastOptions(const ForecastOptions& options, platform::SettingsStore& store);

} // namespace cyclora::forecast
