/*
 * Runs one forecast: corrects the count text in options, builds the query for the shown tab and
 * searches from the start date. A report is written, and opened through the shell if the context
 * asks, only when days were found.
 */
#include "forecast/forecast_go.h"

#include "platform/shell.h"

namespace cyclora::forecast {

ForecastRun runForecast(ForecastOptions& options, ForecastKind shownTab,
                        const ForecastContext& context, platform::Shell& shell) {
    // Must come before query() because the corrected count becomes the query's wanted value.
    const int wanted = options.correctDayCount();
    const ForecastQuery query = options.query(shownTab, wanted);
    ForecastRun run{{context.person.name, context.person.birth, query,
                     searchDays(query, context.person.birth, context.start, context.today)},
                    false,
                    {}};
    // Returns before any file is touched, so a report from an earlier run stays as it was.
    if (!run.found()) {
        run.message = nothingFoundMessage;
        return run;
    }
    if (!context.reportPath.isEmpty()) {
        const platform::WriteResult written =
            context.openReport ? saveAndOpenReport(context.reportPath, run.report, shell)
                               : saveReport(context.reportPath, run.report);
        // A failed write keeps the found days in run and only sets the message.
        run.reportWritten = written.ok();
        if (!written)
            run.message = unableToCreateMessage(context.reportPath);
    }
    return run;
}

} // namespace cyclora::forecast
