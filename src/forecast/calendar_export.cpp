#include "forecast/calendar_export.h"

#include "forecast/forecast_calendar.h"
#include "platform/file_writer.h"

namespace cyclora::forecast {

platform::WriteResult saveCalendar(const QString& path, const ReportInput& report,
                                   const QDateTime& stamp) {
    const CalendarInput input{report.personName, report.birth, report.query.kind,
                              report.outcome.found, stamp};
    return platform::writeFile(path, forecastCalendar(input));
}

} // namespace cyclora::forecast
