#pragma once
// The found days as an iCalendar file (RFC 5545) that calendar programs import: one all-day event
// per day, with a UID that stays the same for the same person, kind and day, so importing a later
// search again updates the events instead of doubling them.
#include "engine/date.h"
#include "forecast/forecast_query.h"
#include "forecast/forecast_search.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace cyclora::forecast {

struct CalendarInput {
    QString personName;
    engine::Date birth = 0;
    ForecastKind kind = ForecastKind::Sunny;
    std::vector<ForecastHit> found;
    QDateTime stamp; // when the calendar was made (DTSTAMP)
    // An alarm this many minutes before each day begins, shown by the calendar program.
    std::optional<int> alarmMinutes;
};

// The longest lead an alarm may have: a week.
inline constexpr int maxAlarmMinutes = 7 * 24 * 60;

QByteArray forecastCalendar(const CalendarInput& input);

// One content line: escaped by the caller, folded here at 75 octets, ended with CRLF.
QByteArray foldCalendarLine(const QByteArray& line);
// A TEXT value with \ ; , and line breaks (also VT, FF, NEL, U+2028, U+2029) escaped, and the
// other control characters, which a TEXT value may not hold, dropped.
QString escapeCalendarText(const QString& text);

} // namespace cyclora::forecast
