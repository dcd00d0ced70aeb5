#include "forecast/day_record_cycles.h"
#include "forecast/forecast_search.h"

#include "engine/date.h"

#include <gtest/gtest.h>

using namespace cyclora::forecast;
using cyclora::engine::computeDayRecord;
using cyclora::engine::Date;
using cyclora::engine::makeDate;

namespace {

Date date(int y, int m, int d) { return *makeDate(y, m, d); }

ForecastQuery criticalShowAll(int wanted) {
    ForecastQuery q;
    q.kind = ForecastKind::Critical;
    q.wanted = wanted;
    return q;
}

ForecastQuery matchingNothing() {
    ForecastQuery q;
    q.kind = ForecastKind::Sunny;
    q.sunny.showAll = false; // OR over no rhythm
    q.wanted = 100;
    return q;
}

// AND over no rhythm: every day matches.
ForecastQuery everyDay(int wanted) {
    ForecastQuery q = matchingNothing();
    q.sunny.mode = SearchMode::And;
    q.wanted = wanted;
    return q;
}

} // namespace

// The looked-up records must be the computed ones, bit for bit, on every day of whole spans,
// before and after birth, whether the remainders are stepped day by day or divided out.
TEST(DayRecordCycles, EqualComputeDayRecordOnWholeSpans) {
    const DayRecordCycles cycles;
    const Date start = date(1990, 6, 15);
    const Date births[] = {date(1970, 3, 7), date(1900, 1, 1), date(1990, 6, 15), date(2040, 2, 29),
                           date(2125, 12, 31)};
    for (const Date birth : births) {
        DayRecordCycles::Walk walk(cycles);
        for (int i = 0; i < searchSpanDays; ++i) {
            const Date day = start + i;
            const auto expected = computeDayRecord(birth, day, false);
            const auto lived = cyclora::engine::daysLived(birth, day);
            ASSERT_EQ(walk.record(lived), expected) << "birth " << birth << " day " << day;
            ASSERT_EQ(cycles.record(birth, day), expected) << "birth " << birth << " day " << day;
        }
    }
    // A jump restarts the walk from the day count.
    DayRecordCycles::Walk walk(cycles);
    for (const int lived : {5, 6, -40, -39, 1000, 0, 1})
        EXPECT_EQ(walk.record(lived), cycles.record(lived)) << lived;
}

TEST(ForecastSearch, FastSearchEqualsThePlainOne) {
    std::vector<ForecastQuery> queries;
    queries.push_back(criticalShowAll(100));
    ForecastQuery sunny;
    sunny.sunny.overallItem = 0;
    sunny.wanted = 57;
    queries.push_back(sunny);
    ForecastQuery rainy;
    rainy.kind = ForecastKind::Rainy;
    rainy.rainy.showAll = false;
    rainy.rainy.used = {true, false, true, true};
    rainy.rainy.items = {0, 1, 0, 2};
    rainy.rainy.mode = SearchMode::And;
    rainy.wanted = 100;
    queries.push_back(rainy);
    for (StressMode mode : {StressMode::All, StressMode::Women, StressMode::Men}) {
        ForecastQuery stress;
        stress.kind = ForecastKind::Stresses;
        stress.stress = mode;
        stress.wanted = 100;
        queries.push_back(stress);
    }
    queries.push_back(matchingNothing());
    // The critical tab with its boxes: AND over three rhythms, OR over two, none selected.
    for (const SearchMode mode : {SearchMode::And, SearchMode::Or, SearchMode::Neither}) {
        ForecastQuery critical = criticalShowAll(100);
        critical.critical.showAll = false;
        critical.critical.used = mode == SearchMode::Or ? std::array{false, true, false, true}
                                                        : std::array{true, true, true, false};
        critical.critical.mode = mode;
        queries.push_back(critical);
    }
    ForecastQuery sunnyOr;
    sunnyOr.sunny.showAll = false;
    sunnyOr.sunny.used = {false, true, true, false};
    sunnyOr.sunny.items = {0, 0, 2, 1};
    sunnyOr.wanted = 100;
    queries.push_back(sunnyOr);
    ForecastQuery rainyOverall;
    rainyOverall.kind = ForecastKind::Rainy;
    rainyOverall.rainy.overallItem = 1;
    rainyOverall.wanted = 100;
    queries.push_back(rainyOverall);
    queries.push_back(everyDay(100));

    const Date birth = date(1984, 11, 2);
    const Date today = date(2026, 5, 1);
    // Starts before birth cross from the negative day counts to the positive ones mid-search.
    for (const Date start :
         {date(1950, 1, 1), date(1984, 10, 30), today, date(2030, 7, 4), date(9950, 2, 1)}) {
        for (const ForecastQuery& q : queries)
            EXPECT_EQ(searchDays(q, birth, start, today), searchDaysPlain(q, birth, start, today));
    }
}

TEST(ForecastSearch, StopsAfterTheWantedDaysAndEndsTheDayAfterTheLast) {
    const Date birth = date(1970, 3, 7);
    const ForecastOutcome outcome = searchDays(criticalShowAll(5), birth, birth, birth);
    ASSERT_EQ(outcome.found.size(), 5u);
    EXPECT_EQ(outcome.start, birth);
    EXPECT_EQ(outcome.found.front().date, birth); // the start date itself is examined
    for (std::size_t i = 1; i < outcome.found.size(); ++i)
        EXPECT_LT(outcome.found[i - 1].date, outcome.found[i].date);
    EXPECT_EQ(outcome.end, outcome.found.back().date + 1);
    EXPECT_EQ(outcome.found[2].record, computeDayRecord(birth, outcome.found[2].date, false));
}

TEST(ForecastSearch, NeverCollectsMoreThanAHundredDays) {
    const Date birth = date(1970, 3, 7);
    for (int wanted : {0, -3, 250}) {
        const ForecastOutcome outcome = searchDays(criticalShowAll(wanted), birth, birth, birth);
        EXPECT_EQ(outcome.found.size(), wanted < 1 ? 1u : 100u) << wanted;
    }
}

TEST(ForecastSearch, StartInThePastRunsToAHundredYearsAfterToday) {
    const Date birth = date(1970, 3, 7);
    const Date today = date(2026, 5, 1);
    const Date start = date(2016, 5, 1);
    const ForecastOutcome outcome = searchDays(matchingNothing(), birth, start, today);
    EXPECT_TRUE(outcome.found.empty());
    EXPECT_EQ(outcome.end, today + searchSpanDays);

    const ForecastOutcome future = searchDays(matchingNothing(), birth, today + 10, today);
    EXPECT_EQ(future.end, today + 10 + searchSpanDays);
}

// Four rhythms critical at once is rare: with the birth date on the span's last day, that day
// must be examined and collected.
TEST(ForecastSearch, TheLastDayOfTheSpanIsExamined) {
    const Date start = date(2000, 1, 1);
    const Date lastDay = start + searchSpanDays - 1;
    ForecastQuery allCritical;
    allCritical.kind = ForecastKind::Critical;
    allCritical.critical.showAll = false;
    allCritical.critical.used = {true, true, true, true};
    allCritical.critical.mode = SearchMode::And;
    allCritical.wanted = 100;
    const ForecastOutcome outcome = searchDays(allCritical, lastDay, start, start);
    ASSERT_FALSE(outcome.found.empty());
    EXPECT_EQ(outcome.found.back().date, lastDay);
    EXPECT_EQ(outcome.found.back().record.criticalCount, 4);
    EXPECT_EQ(outcome.end, lastDay + 1);
}

// No date after 31.12.9999 can be written: the search examines up to that day and no further,
// and the end it reports is never later.
TEST(ForecastSearch, StopsAtTheCalendarsEnd) {
    const Date birth = date(1980, 1, 1);
    const Date lastDay = date(9999, 12, 31);
    EXPECT_EQ(lastSearchDay(), lastDay);
    const Date today = date(2020, 1, 1);
    const struct {
        Date start;
        ForecastQuery query;
        std::size_t found;
        Date end;
    } cases[] = {
        // Runs out at the calendar's end: the end is that day, not the one after.
        {date(9999, 12, 27), matchingNothing(), 0, lastDay},
        {lastDay, matchingNothing(), 0, lastDay},
        {date(9950, 1, 1), matchingNothing(), 0, lastDay},
        // Every day matches: the last one wanted is 31.12.9999 itself.
        {date(9999, 12, 27), everyDay(5), 5, lastDay},
        // Found before the end: the day after the last found day, as anywhere else.
        {date(9999, 12, 27), everyDay(2), 2, date(9999, 12, 29)},
    };
    for (const auto& c : cases) {
        const ForecastOutcome outcome = searchDays(c.query, birth, c.start, today);
        EXPECT_EQ(outcome.found.size(), c.found) << c.start;
        EXPECT_EQ(outcome.end, c.end) << c.start;
        for (const ForecastHit& hit : outcome.found)
            EXPECT_LE(hit.date, lastDay);
        EXPECT_EQ(outcome, searchDaysPlain(c.query, birth, c.start, today)) << c.start;
    }
    // Critical days in the last days of the calendar are all found, and no day beyond.
    const ForecastOutcome critical =
        searchDays(criticalShowAll(100), birth, date(9999, 10, 1), today);
    ASSERT_FALSE(critical.found.empty());
    EXPECT_LE(critical.found.back().date, lastDay);
    EXPECT_EQ(critical.end, lastDay);
}
