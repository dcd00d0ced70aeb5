#include "forecast/calendar_export.h"

#include "forecast/forecast_calendar.h"
#include "platform/file_writer.h"
#include "platform/message_service.h"

#include <QDir>
#include <QFileInfo>

namespace cyclora::forecast {

bool saveCalendar(const QString& path, const ReportInput& report, const QDateTime& stamp,
                  platform::MessageService& messages) {
    const CalendarInput input{report.personName, report.birth, report.query.kind,
                              report.outcome.found, stamp};
    const QByteArray calendar = forecastCalendar(input);
    if (!platform::writeFile(path, calendar)) {
        messages.showMessage(QStringLiteral("Unable to create a file") +
                             QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
        return false;
    }
    return true;
}

} // namespace cyclora::forecast
