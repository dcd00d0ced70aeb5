#pragma once
// What the forecast window's Go button does once it has the options: correct the count box,
// search from the calculation date, then write and open the report, or say that nothing was found.
#include "engine/date.h"
#include "forecast/forecast_options.h"
#include "forecast/forecast_search.h"

#include <QString>

#include <optional>

namespace cyclora::platform {
class MessageService;
class Shell;
} // namespace cyclora::platform

namespace cyclora::forecast {

inline const QString nothingFoundMessage =
    QStringLiteral("Nothing was found. Please try another options for a query.");

struct ForecastPerson {
    QString name;
    engine::Date birth = 0;
};

struct ForecastContext {
    ForecastPerson person;
    engine::Date start = 0; // the calculation date
    engine::Date today = 0;
    QString programFolder;  // where forecast.htm goes
};

// The outcome when days were found (the report then written, or the failure shown), empty when
// nothing was found. options' count text is corrected in place.
std::optional<ForecastOutcome> runForecast(ForecastOptions& options, ForecastKind shownTab,
                                           const ForecastContext& context,
                                           platform::MessageService& messages,
                                           platform::Shell& shell);

} // namespace cyclora::forecast
