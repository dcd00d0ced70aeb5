// Critical days for the reminders and the status line: the same days the charts mark, and the
// words that tell of them.
#include "forecast/critical_days.h"

#include "engine/date.h"
#include "engine/rhythms.h"

#include <gtest/gtest.h>

using namespace cyclora;
using engine::makeDate;
using forecast::CriticalDay;

namespace {
QString s(const char* text) { return QString::fromUtf8(text); }
} // namespace

TEST(CriticalDays, AreTheDaysWhoseRecordMarksARhythmCritical) {
    // Three birth dates, one of them a 29 February, each searched for 400 days from the same first
    // date.
    for (const engine::Date birth :
         {*makeDate(1970, 3, 7), *makeDate(1815, 12, 10), *makeDate(2000, 2, 29)}) {
        const engine::Date first = *makeDate(2026, 1, 1);
        const std::vector<CriticalDay> days = forecast::criticalDaysFrom(birth, first, 400);
        std::size_t next = 0;
        // Walks the same 400 days with computeDayRecord and expects the list to hold exactly the
        // days with a nonzero critical count, in date order, with one rhythm per critical flag.
        for (int offset = 0; offset < 400; ++offset) {
            const engine::Date day = first + offset;
            const engine::DayRecord record = engine::computeDayRecord(birth, day);
            if (record.criticalCount == 0)
                continue;
            ASSERT_LT(next, days.size()) << offset;
            EXPECT_EQ(days[next].date, day);
            EXPECT_EQ(static_cast<int>(days[next].rhythms.size()), record.criticalCount);
            for (engine::Rhythm rhythm : days[next].rhythms)
                EXPECT_TRUE(record.critical(rhythm)) << offset;
            ++next;
        }
        // No extra days may be left over after the walk.
        EXPECT_EQ(next, days.size());
        // The next one, as the forecast search finds it, is the first of them.
        const auto found = forecast::nextCriticalDay(birth, first);
        // ASSERT before dereferencing, so an empty result ends the test here.
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, days.front());
    }
}

TEST(CriticalDays, NoneBeforeBirthOrAfterTheLastDate) {
    // Birth lies in the future and the search starts 30 days before it, so days before birth must
    // be skipped.
    const engine::Date birth = *makeDate(2026, 12, 20);
    for (const CriticalDay& day : forecast::criticalDaysFrom(birth, birth - 30, 40))
        EXPECT_GE(day.date, birth);
    // Searched from before birth, the next one is on or after it.
    const auto next = forecast::nextCriticalDay(birth, birth - 30);
    ASSERT_TRUE(next);
    EXPECT_GE(next->date, birth);

    const engine::Date last = *makeDate(9999, 12, 31);
    // Starting five days before the last supported date with a 30-day span must stop at that date
    // rather than run past it.
    for (const CriticalDay& day : forecast::criticalDaysFrom(*makeDate(1970, 3, 7), last - 5, 30))
        EXPECT_LE(day.date, last);
}

TEST(CriticalDays, Words) {
    using engine::Emotional;
    using engine::Intuitive;
    using engine::Physical;
    const engine::Date today = *makeDate(2026, 12, 17);
    // Two names are joined by "and", three by commas and a final "and".
    EXPECT_EQ(forecast::rhythmList({Physical}), s("Physical"));
    EXPECT_EQ(forecast::rhythmList({Physical, Emotional}), s("Physical and Emotional"));
    EXPECT_EQ(forecast::rhythmList({Physical, Emotional, Intuitive}),
              s("Physical, Emotional and Intuitive"));

    struct Case {
        int dayOffset;
        const char* name;
        const char* summary;
        const char* line;
    };
    // A blank name drops the "for" phrase, days two or more away are written as day, short month
    // and year, and each status line begins with a space.
    const Case cases[] = {
        {0, "Anna Berg", "Critical day today for Anna Berg", " Critical day today"},
        {1, "Anna Berg", "Critical day tomorrow for Anna Berg", " Next critical day: tomorrow"},
        {2, "", "Critical day on 19 Dec 2026", " Next critical day: 19 Dec 2026"},
    };
    for (const Case& c : cases) {
        const CriticalDay day{today + c.dayOffset, {Physical}};
        EXPECT_EQ(forecast::reminderSummary(s(c.name), day.date, today), s(c.summary));
        EXPECT_EQ(forecast::nextCriticalDayLine(day, today), s(c.line));
    }
    // With no day found, the line still keeps its leading space.
    EXPECT_EQ(forecast::nextCriticalDayLine(std::nullopt, today), s(" No critical day ahead"));
    EXPECT_EQ(forecast::reminderBody({today + 1, {Physical}}),
              s("Physical crosses the zero line on 18 Dec 2026."));
    // The verb follows the number of rhythms: "crosses" for one, "cross" for more.
    EXPECT_EQ(forecast::reminderBody({today + 1, {Emotional, Intuitive}}),
              s("Emotional and Intuitive cross the zero line on 18 Dec 2026."));
}
