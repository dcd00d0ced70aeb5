#include "forecast/forecast_go.h"

#include "forecast/forecast_report.h"
#include "platform/message_service.h"

namespace cyclora::forecast {

std::optional<ForecastOutcome> runForecast(ForecastOptions& options, ForecastKind shownTab,
                                           const ForecastContext& context,
                                           platform::MessageService& messages,
                                           platform::Shell& shell) {
    const int wanted = options.correctDayCount();
    const ForecastQuery query = options.query(shownTab, wanted);
    ForecastOutcome outcome = searchDays(query, context.person.birth, context.start, context.today);
    if (outcome.found.empty()) {
        messages.showMessage(nothingFoundMessage);
        return std::nullopt;
    }
    const ReportInput report{context.person.name, context.person.birth, query, outcome};
    saveAndOpenReport(reportFilePath(context.programFolder), report, messages, shell);
    return outcome;
}

} // namespace cyclora::forecast
