#pragma once
// One forecast run, the same for the window's Go button and the command line: correct the count
// box, search from the start date, then write the report and have the shell open it, or say that
// nothing was found.
#include "engine/date.h"
#include "forecast/forecast_options.h"
#include "forecast/forecast_report.h"
#include "forecast/forecast_search.h"

#include <QString>

#include <optional>

namespace cyclora::platform {
class Shell;
}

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
    QString reportPath;     // where the HTML report goes; empty: no report is written
    bool openReport = true; // the shell opens the report once written
};

struct ForecastRun {
    ReportInput report;         // the person, the query and the days found
    bool reportWritten = false; // false also when no report was asked for
    QString message;            // what the user is told: nothingFoundMessage, or why the report
                                // could not be written; empty when all went well

    bool found() const { return !report.outcome.found.empty(); }
};

// options' count text is corrected in place.
ForecastRun runForecast(ForecastOptions& options, ForecastKind shownTab,
                        const ForecastContext& context, platform::Shell& shell);

} // namespace cyclora::forecast
