#pragma once
// The HTML forecast report: one page, forecast.htm in the program folder, opened in the browser.
// The page declares windows-1252 and is written in it, without line breaks.
#include "engine/date.h"
#include "engine/version.h"
#include "forecast/forecast_query.h"
#include "forecast/forecast_search.h"
#include "platform/file_writer.h"
#include "platform/qt_text.h"

#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

namespace cyclora::platform {
class Shell;
}

namespace cyclora::forecast {

inline const QString makerWebAddress = platform::toQString(engine::makerWebAddress);
inline const QString reportFileName = QStringLiteral("forecast.htm");

struct ReportInput {
    QString personName;
    engine::Date birth = 0;
    ForecastQuery query; // the tab shown decides the option lines
    ForecastOutcome outcome;
};

// The whole page. The person's name is HTML-escaped, so a name from a shared names database
// shows as typed and never becomes markup.
QByteArray reportPage(const ReportInput& input);
// False when the device does not take all of it.
bool writeReport(QIODevice& device, const ReportInput& input);

// The option lines of the shown tab as the page lists them, without their markup.
QStringList reportOptionLines(const ForecastQuery& query);
// The OR/AND choice the page names: only on the sunny, rainy and critical tabs with show-all clear.
std::optional<SearchMode> reportSearchMode(const ForecastQuery& query);

QString reportFilePath(const QString& programFolder);
// Removes what report writes of earlier runs left when they were killed.
void removeStaleReportFiles(const QString& programFolder);

// What the user is told when a report or calendar file could not be written: "Unable to create
// a file" followed by the path.
QString unableToCreateMessage(const QString& path);

// Replaces the file at path with the page; on failure an older file stays as it was.
platform::WriteResult saveReport(const QString& path, const ReportInput& input);

// saveReport, then the shell opens the page; the shell's answer is not reported.
platform::WriteResult saveAndOpenReport(const QString& path, const ReportInput& input,
                                        platform::Shell& shell);

} // namespace cyclora::forecast
