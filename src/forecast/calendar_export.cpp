/*
 * Packs the report's person, birth date, query kind and found days with the stamp and alarm into a
 * calendar input, then writes the forecastCalendar text to the path.
 */
#include "forecast/calendar_export.h"

#include "forecast/forecast_calendar.h"
#include "platform/file_writer.h"

namespace cyclora::forecast {

platform::WriteResult saveCalendar(const QString& path, const ReportInput& report,
                                   const QDateTime& stamp, std::optional<int> alarmMinutes) {
    const CalendarInput input{report.personName,    report.birth, report.query.kind,
                              report.outcome.found, stamp,        alarmMinutes};
    return platform::writeFile(path, forecastCalendar(input));
}

} // namespace cyclora::forecast
