#pragma once
// The days of a forecast run saved as an iCalendar file, for the window's "Add to calendar...".
#include "forecast/forecast_report.h"

#include "platform/file_writer.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace cyclora::forecast {

// Replaces the file at path with the calendar of report's found days, stamped `stamp`. On failure
// an older file stays as it was (the user is told unableToCreateMessage). With alarmMinutes each
// day gets an alarm that many minutes before it begins.
platform::WriteResult saveCalendar(const QString& path, const ReportInput& report,
                                   const QDateTime& stamp,
                                   std::optional<int> alarmMinutes = std::nullopt);

} // namespace cyclora::forecast
