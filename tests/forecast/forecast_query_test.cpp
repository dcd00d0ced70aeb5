/*
 * Tests the matching rules of forecast queries: the percentage thresholds chosen by a list item,
 * and matches() deciding whether one day's record satisfies a query. Small builders make a
 * DayRecord from five percentages and four critical flags, and make a ForecastQuery for each tab.
 * A table of named cases runs them all through matches(). Boundary pairs such as 50 against 49 fix
 * whether each threshold is inclusive.
 */
#include "forecast/forecast_query.h"

#include <gtest/gtest.h>

#include <functional>

using namespace cyclora::forecast;
using cyclora::engine::DayRecord;

TEST(ForecastThresholds, FollowFromTheItemIndex) {
    // Sunny minima drop by 25 per item, starting at 75. Each rainy maximum is one below a sunny
    // minimum, so rainy item 1 (up to 49) and sunny item 1 (50 and up) split the range with no
    // overlap.
    EXPECT_EQ(sunnyMinimum(0), 75);
    EXPECT_EQ(sunnyMinimum(1), 50);
    EXPECT_EQ(sunnyMinimum(2), 25);
    EXPECT_EQ(rainyMaximum(0), 24);
    EXPECT_EQ(rainyMaximum(1), 49);
    EXPECT_EQ(rainyMaximum(2), 74);
}

namespace {

// The critical count is the number of true flags, so {false, false, false, true} gives a count of
// 1. Leaving the flags out means no rhythm is critical.
DayRecord day(int physical, int emotional, int intellectual, int intuitive, int overall,
              std::array<bool, 4> critical = {}) {
    DayRecord d;
    d.physical = physical;
    d.emotional = emotional;
    d.intellectual = intellectual;
    d.intuitive = intuitive;
    d.overall = overall;
    d.physicalCritical = critical[0];
    d.emotionalCritical = critical[1];
    d.intellectualCritical = critical[2];
    d.intuitiveCritical = critical[3];
    for (bool c : critical)
        d.criticalCount += c;
    return d;
}

// Turning show-all off hands the decision to the ticked boxes, their items and the mode.
ForecastQuery sunnyRhythms(std::array<bool, 4> used, std::array<int, 4> items, SearchMode mode) {
    ForecastQuery q;
    q.kind = ForecastKind::Sunny;
    q.sunny.showAll = false;
    q.sunny.used = used;
    q.sunny.items = items;
    q.sunny.mode = mode;
    return q;
}

// The query is built by calling the stored function when the case is checked.
struct MatchCase {
    const char* what;
    std::function<ForecastQuery()> query;
    DayRecord record;
    bool expected;
};

// Both overall items get the same index so one helper serves sunny and rainy. Show-all keeps its
// default of on, which every show-all case below relies on.
ForecastQuery showAll(ForecastKind kind, int item) {
    ForecastQuery q;
    q.kind = kind;
    q.sunny.overallItem = q.rainy.overallItem = item;
    // Boxes that show-all must ignore: they would reject every test day below.
    q.sunny.used = q.rainy.used = q.critical.used = {true, true, true, true};
    q.sunny.items = {0, 0, 0, 0};
    q.rainy.items = {0, 0, 0, 0};
    q.sunny.mode = q.rainy.mode = q.critical.mode = SearchMode::And;
    return q;
}

// Only the kind and the stress mode are set; the stress cases depend on nothing else.
ForecastQuery stress(StressMode mode) {
    ForecastQuery q;
    q.kind = ForecastKind::Stresses;
    q.stress = mode;
    return q;
}

ForecastQuery criticalBoxes(std::array<bool, 4> used, SearchMode mode) {
    ForecastQuery q;
    q.kind = ForecastKind::Critical;
    q.critical.showAll = false;
    q.critical.used = used;
    q.critical.mode = mode;
    return q;
}

} // namespace

TEST(ForecastMatching, Rules) {
    // Each case names the rule and its boundary. For example, sunny item 2 under AND needs
    // Emotional at 25 or more, so 25 passes, and 24 fails even with overall at 100.
    const std::vector<MatchCase> cases{
        {"sunny show-all 50%: 50 passes", [] { return showAll(ForecastKind::Sunny, 1); },
         day(50, 50, 50, 50, 50), true},
        {"sunny show-all 50%: 49 fails", [] { return showAll(ForecastKind::Sunny, 1); },
         day(99, 99, 99, 99, 49), false},
        {"rainy show-all less than 50%: 49 passes", [] { return showAll(ForecastKind::Rainy, 1); },
         day(99, 99, 99, 99, 49), true},
        {"rainy show-all less than 50%: 50 fails", [] { return showAll(ForecastKind::Rainy, 1); },
         day(0, 0, 0, 0, 50), false},
        {"critical show-all: any flag", [] { return showAll(ForecastKind::Critical, 0); },
         day(50, 50, 50, 50, 50, {false, false, false, true}), true},
        {"critical show-all: no flag", [] { return showAll(ForecastKind::Critical, 0); },
         day(50, 50, 50, 50, 50), false},
        {"sunny AND, each rhythm its own minimum: both hold",
         [] {
             return sunnyRhythms({true, true, false, false}, {0, 2, 0, 0}, SearchMode::And);
         },
         day(75, 25, 0, 0, 0), true},
        {"sunny AND: one fails",
         [] {
             return sunnyRhythms({true, true, false, false}, {0, 2, 0, 0}, SearchMode::And);
         },
         day(75, 24, 0, 0, 100), false},
        {"sunny OR: one holds",
         [] {
             return sunnyRhythms({true, true, false, false}, {0, 2, 0, 0}, SearchMode::Or);
         },
         day(10, 25, 0, 0, 0), true},
        {"sunny OR: unused rhythms take no part",
         [] {
             return sunnyRhythms({true, false, false, false}, {0, 0, 0, 0}, SearchMode::Or);
         },
         day(74, 99, 99, 99, 99), false},
        {"OR over no rhythm matches nothing", [] { return sunnyRhythms({}, {}, SearchMode::Or); },
         day(99, 99, 99, 99, 99), false},
        {"AND over no rhythm matches everything",
         [] { return sunnyRhythms({}, {}, SearchMode::And); }, day(0, 0, 0, 0, 0), true},
        {"neither OR nor AND matches nothing",
         [] {
             // Neither rejects the day even though all four rhythms clear the lowest bar of 25.
             return sunnyRhythms({true, true, true, true}, {2, 2, 2, 2}, SearchMode::Neither);
         },
         day(99, 99, 99, 99, 99), false},
        {"rainy AND at the maxima",
         [] {
             // Rainy item 1 caps Intellectual at 49 and item 2 caps Intuitive at 74, both
             // inclusive. The unticked Physical and Emotional at 99 do not count.
             ForecastQuery q;
             q.kind = ForecastKind::Rainy;
             q.rainy.showAll = false;
             q.rainy.used = {false, false, true, true};
             q.rainy.items = {0, 0, 1, 2};
             q.rainy.mode = SearchMode::And;
             return q;
         },
         day(99, 99, 49, 74, 99), true},
        {"critical AND: every used rhythm critical",
         [] {
             // AND needs every ticked rhythm to be critical; the flags of unticked rhythms are
             // ignored either way.
             return criticalBoxes({true, false, true, false}, SearchMode::And);
         },
         day(0, 0, 0, 0, 0, {true, false, true, false}), true},
        {"critical AND: one used rhythm not critical",
         [] {
             return criticalBoxes({true, false, true, false}, SearchMode::And);
         },
         day(0, 0, 0, 0, 0, {true, true, false, true}), false},
        {"critical OR: a used rhythm critical",
         [] {
             // OR needs one ticked rhythm to be critical, and three critical unticked rhythms do
             // not help.
             return criticalBoxes({false, false, false, true}, SearchMode::Or);
         },
         day(0, 0, 0, 0, 0, {false, false, false, true}), true},
        {"critical OR: only unused rhythms critical",
         [] {
             return criticalBoxes({false, false, false, true}, SearchMode::Or);
         },
         day(0, 0, 0, 0, 0, {true, true, true, false}), false},
        {"stress all: intellect 90, emotions 9", [] { return stress(StressMode::All); },
         day(0, 9, 90, 0, 0), true},
        {"stress all: intellect 90, emotions 10", [] { return stress(StressMode::All); },
         day(0, 10, 90, 0, 0), false},
        {"stress all: intellect 9, emotions 90", [] { return stress(StressMode::All); },
         day(0, 90, 9, 0, 0), true},
        {"stress women: high intellect, low emotions", [] { return stress(StressMode::Women); },
         day(0, 9, 90, 0, 0), true},
        {"stress women: not the men's pattern", [] { return stress(StressMode::Women); },
         day(0, 90, 9, 0, 0), false},
        {"stress men: low intellect, high emotions", [] { return stress(StressMode::Men); },
         day(0, 90, 9, 0, 0), true},
        {"stress men: not the women's pattern", [] { return stress(StressMode::Men); },
         day(0, 9, 90, 0, 0), false},
    };
    // The stress cases read only Emotional and Intellectual. Under All, intellect 90 with emotions
    // 9 matches, emotions 10 does not, and the reverse pattern also matches. Women and Men each
    // accept only one of the two patterns. The case name is streamed into any failure.
    for (const MatchCase& c : cases)
        EXPECT_EQ(matches(c.query(), c.record), c.expected) << c.what;
}
