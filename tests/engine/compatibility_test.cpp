#include "engine/compatibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cyclora::engine;

namespace {

Date day(int y, int m, int d) { return *makeDate(y, m, d); }

std::vector<int> asVector(const Compatibility& c) {
    return {c.percents.begin(), c.percents.end()};
}

} // namespace

// Expected percents worked out with 50 (1 + cos(2 pi (d mod P) / P)), rounded half up; the three
// secondary rhythms are the rounded means of their two parts, overall that of the first three.
TEST(Compatibility, PairsComputedByHand) {
    struct Case {
        const char* what;
        Date first;
        Date second;
        int daysApart;
        // Physical, Emotional, Intellectual, Intuitive, Wisdom, Mastery, Passion, Aesthetic,
        // Awareness, Spiritual
        std::vector<int> percents;
        int overall;
    };
    const Case cases[] = {
        {"same birthday", day(1970, 3, 7), day(1970, 3, 7), 0,
         {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, 100},
        {"same birthday, time of day ignored", day(1970, 3, 7) + 0.9, day(1970, 3, 7) + 0.1, 0,
         {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, 100},
        {"one day apart", day(1980, 1, 1), day(1980, 1, 2), 1,
         {98, 99, 99, 99, 99, 99, 99, 99, 100, 100}, 99},
        // A quarter of Emotional: cos = 0 gives 50; Mastery (33 + 62) / 2 = 47.5 and Passion
        // (33 + 50) / 2 = 41.5 round up.
        {"a week apart", day(2000, 1, 1), day(2000, 1, 8), 7,
         {33, 50, 62, 70, 56, 48, 42, 76, 80, 84}, 48},
        {"half an Emotional cycle", day(2000, 2, 28), day(2000, 3, 13), 14,
         {11, 0, 6, 16, 3, 9, 6, 27, 37, 46}, 6},
        {"half an Awareness cycle, a quarter of Physical's", day(1999, 12, 20), day(2000, 1, 13),
         24, {98, 81, 43, 16, 62, 71, 90, 3, 0, 2}, 74},
        {"the two persons of the test database", day(1970, 3, 7), day(1815, 12, 10), 56335,
         {21, 99, 86, 0, 93, 54, 60, 87, 20, 94}, 69},
        {"two years apart", day(1970, 3, 7), day(1972, 6, 3), 819,
         {11, 50, 71, 3, 61, 41, 31, 98, 96, 2}, 44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Compatibility forward = compareBirths(c.first, c.second);
        EXPECT_EQ(forward.daysApart, c.daysApart);
        EXPECT_EQ(asVector(forward), c.percents);
        EXPECT_EQ(forward.overall, c.overall);
        EXPECT_EQ(compareBirths(c.second, c.first), forward) << "order of the two persons";
    }
}

TEST(Compatibility, HalfAPeriodApartIsAntiphase) {
    for (int rhythm = 0; rhythm < rhythmCount; ++rhythm) {
        const int period = rhythmTable[rhythm].period;
        if (period == 0)
            continue;
        SCOPED_TRACE(std::string(rhythmTable[rhythm].name));
        // An odd period has no whole half: the nearest day still rounds to 0.
        EXPECT_EQ(compatibilityPercent(period / 2, period), 0);
        EXPECT_EQ(compatibilityPercent(period, period), 100);
        EXPECT_EQ(compatibilityPercent(1000 * period, period), 100);
        EXPECT_EQ(compatibilityPercent(-(period / 2), period), 0);
    }
    EXPECT_EQ(compatibilityPercent(12, 48), 50); // a quarter: the curves are uncorrelated
    EXPECT_EQ(compatibilityPercent(36, 48), 50);
}

TEST(Compatibility, FarthestBirthsOfTheDateRange) {
    const Compatibility c = compareBirths(day(100, 1, 1), day(9999, 12, 31));
    EXPECT_EQ(c.daysApart, 3615899);
    for (int percent : c.percents) {
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
    }
}

TEST(Compatibility, BandsSplitAt75_50_25) {
    const std::pair<int, const char*> cases[] = {
        {100, "in step"},           {75, "in step"},
        {74, "rather in step"},     {50, "rather in step"},
        {49, "rather out of step"}, {25, "rather out of step"},
        {24, "out of step"},        {0, "out of step"},
    };
    for (const auto& [percent, words] : cases)
        EXPECT_EQ(bandWords(compatibilityBand(percent)), words) << percent;
    EXPECT_TRUE(bandLine(CompatibilityBand::InStep).starts_with("In step:"));
}
