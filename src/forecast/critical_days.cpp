/*
 * Finds days where a primary rhythm's critical flag is set, and puts them into words.
 * criticalDaysFrom computes each date's record directly, while nextCriticalDay asks searchDays for
 * a single Critical hit. Both name the crossing rhythms through crossing, and the phrase builders
 * below share dayFromToday and longDate.
 */
#include "forecast/critical_days.h"

#include "engine/date_text.h"
#include "forecast/forecast_search.h"
#include "platform/qt_text.h"

#include <QStringList>

#include <algorithm>

namespace cyclora::forecast {

namespace {

// Walks primaryRhythms in order, so the names come out Physical first; the vector is empty when no
// flag is set.
std::vector<engine::Rhythm> crossing(const engine::DayRecord& record) {
    std::vector<engine::Rhythm> rhythms;
    for (engine::Rhythm rhythm : engine::primaryRhythms)
        if (record.critical(rhythm))
            rhythms.push_back(rhythm);
    return rhythms;
}

QString longDate(engine::Date day) { return QString::fromStdString(engine::formatDateLong(day)); }

} // namespace

std::vector<CriticalDay> criticalDaysFrom(engine::Date birth, engine::Date first, int days) {
    std::vector<CriticalDay> found;
    const engine::Date last = lastSearchDay();
    for (int offset = 0; offset < days; ++offset) {
        const engine::Date day = first + offset;
        // A day before birth is skipped rather than ending the loop, since later offsets may reach
        // birth; a day past lastSearchDay ends it, as every later offset lies further past.
        if (engine::wholeDays(day) < engine::wholeDays(birth))
            continue;
        if (day > last)
            break;
        const engine::DayRecord record = engine::computeDayRecord(birth, day);
        if (record.criticalCount > 0)
            found.push_back({day, crossing(record)});
    }
    return found;
}

std::optional<CriticalDay> nextCriticalDay(engine::Date birth, engine::Date from) {
    ForecastQuery query;
    query.kind = ForecastKind::Critical;
    query.wanted = 1;
    // Clamped so the search never starts before birth.
    const engine::Date start = std::max(from, birth);
    const ForecastOutcome outcome = searchDays(query, birth, start, start);
    if (outcome.found.empty())
        return std::nullopt;
    const ForecastHit& hit = outcome.found.front();
    return CriticalDay{hit.date, crossing(hit.record)};
}

QString rhythmList(const std::vector<engine::Rhythm>& rhythms) {
    QStringList names;
    for (engine::Rhythm rhythm : rhythms)
        names << platform::toQString(engine::rhythmName(rhythm));
    // Zero or one name needs no joining; for three, the last is taken off to give "Physical,
    // Emotional" + " and " + "Intuitive".
    if (names.size() < 2)
        return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

QString dayFromToday(engine::Date day, engine::Date today) {
    // Counted in whole days, so a day already past also gets the "on" form.
    const long long ahead = engine::wholeDays(day) - engine::wholeDays(today);
    if (ahead == 0)
        return QStringLiteral("today");
    if (ahead == 1)
        return QStringLiteral("tomorrow");
    return QStringLiteral("on ") + longDate(day);
}

QString reminderSummary(const QString& personName, engine::Date day, engine::Date today) {
    QString summary = QStringLiteral("Critical day ") + dayFromToday(day, today);
    if (!personName.isEmpty())
        summary += QStringLiteral(" for ") + personName;
    return summary;
}

QString reminderBody(const CriticalDay& day) {
    return rhythmList(day.rhythms) +
           (day.rhythms.size() == 1 ? QStringLiteral(" crosses") : QStringLiteral(" cross")) +
           QStringLiteral(" the zero line on ") + longDate(day.date) + u'.';
}

QString nextCriticalDayLine(const std::optional<CriticalDay>& day, engine::Date today) {
    if (!day)
        return QStringLiteral(" No critical day ahead");
    // Caught first so the line reads "Critical day today" rather than "Next critical day: today".
    if (engine::wholeDays(day->date) == engine::wholeDays(today))
        return QStringLiteral(" Critical day today");
    const QString when = dayFromToday(day->date, today);
    // The leading "on " is cut, leaving only the long date after the colon; "tomorrow" passes
    // unchanged.
    return QStringLiteral(" Next critical day: ") +
           (when.startsWith(QStringLiteral("on ")) ? when.mid(3) : when);
}

} // namespace cyclora::forecast
