#pragma once
// Critical days as the charts mark them: a primary rhythm crossing its zero line. The reminders,
// the main window's status line and cyclora-cli remind read them from here, and the words that
// tell of them.
#include "engine/date.h"
#include "engine/rhythms.h"

#include <QString>

#include <optional>
#include <vector>

namespace cyclora::forecast {

struct CriticalDay {
    engine::Date date = 0;
    std::vector<engine::Rhythm> rhythms; // the primary rhythms that cross, in rhythm order

    friend bool operator==(const CriticalDay&, const CriticalDay&) = default;
};

// The critical days among the `days` days from `first` on, in date order. Days before birth and
// after the last supported date have none.
std::vector<CriticalDay> criticalDaysFrom(engine::Date birth, engine::Date first, int days);

// The first critical day on or after `from`, as the forecast search finds it; empty when the
// search reaches its end without one.
std::optional<CriticalDay> nextCriticalDay(engine::Date birth, engine::Date from);

// "Physical", "Physical and Emotional", "Physical, Emotional and Intuitive".
QString rhythmList(const std::vector<engine::Rhythm>& rhythms);

// "today", "tomorrow" or "on 15 Dec 2026", as seen from `today`.
QString dayFromToday(engine::Date day, engine::Date today);

// The notification of one critical day: "Critical day tomorrow for Anna Berg" and
// "Physical and Emotional cross the zero line on 15 Dec 2026."
QString reminderSummary(const QString& personName, engine::Date day, engine::Date today);
QString reminderBody(const CriticalDay& day);

// The main window's status line: " Next critical day: tomorrow".
QString nextCriticalDayLine(const std::optional<CriticalDay>& day, engine::Date today);

} // namespace cyclora::forecast
