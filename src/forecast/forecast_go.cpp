#include "forecast/forecast_go.h"

#include "platform/message_service.h"
#include "platform/shell.h"

namespace cyclora::forecast {

std::optional<ForecastRun> runForecast(ForecastOptions& options, ForecastKind shownTab,
                                       const ForecastContext& context,
                                       platform::MessageService& messages, platform::Shell& shell) {
    const int wanted = options.correctDayCount();
    const ForecastQuery query = options.query(shownTab, wanted);
    ForecastRun run{{context.person.name, context.person.birth, query,
                     searchDays(query, context.person.birth, context.start, context.today)},
                    false};
    if (run.report.outcome.found.empty()) {
        messages.showMessage(nothingFoundMessage);
        return std::nullopt;
    }
    if (!context.reportPath.isEmpty()) {
        run.reportWritten = context.openReport
                                ? saveAndOpenReport(context.reportPath, run.report, messages, shell)
                                : saveReport(context.reportPath, run.report, messages);
    }
    return run;
}

} // namespace cyclora::forecast
