#pragma once
// The days of a forecast run saved as an iCalendar file, for the window's "Add to calendar...".
#include "forecast/forecast_report.h"

#include <QDateTime>
#include <QString>

namespace cyclora::platform {
class MessageService;
}

namespace cyclora::forecast {

// Replaces the file at path with the calendar of report's found days, stamped `stamp`. On failure
// shows "Unable to create a file" followed by the path, leaves an older file as it was, and
// returns false.
bool saveCalendar(const QString& path, const ReportInput& report, const QDateTime& stamp,
                  platform::MessageService& messages);

} // namespace cyclora::forecast
