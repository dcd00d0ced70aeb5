/*
 * Checks the rhythm engine against fixed expected values for one birth date, reached through the
 * onDay helper that adds a day offset to it. The tests cover rounding, whole-day counting, the
 * percents and critical flags that computeDayRecord fills in, and the small functions that turn a
 * percent or day of cycle into a tide, weather band or state. Expected tables hold exact integers,
 * so a change to rounding or to the day origin fails at a named day of cycle.
 */
#include "engine/date.h"
#include "engine/rhythms.h"

#include <gtest/gtest.h>

#include <vector>

using namespace cyclora::engine;

namespace {

const Date birth = *makeDate(1970, 3, 7);

// A negative d gives a day before birth; withIChing also asks for the aesthetic, awareness and
// spiritual fields, which are otherwise left as they are.
DayRecord onDay(int d, bool withIChing = false) {
    return computeDayRecord(birth, birth + d, withIChing);
}

} // namespace

TEST(RoundHalfUp, RoundsHalvesUp) {
    // Halves go up: 57.5 gives 58, while 57.49 stays at 57.
    EXPECT_EQ(roundHalfUp(57.5), 58);
    EXPECT_EQ(roundHalfUp(57.49), 57);
    EXPECT_EQ(roundHalfUp(0.0), 0);
    EXPECT_EQ(roundHalfUp(99.999), 100);
}

TEST(DaysLived, CountsWholeDaysIgnoringTimeOfDay) {
    EXPECT_EQ(daysLived(birth, birth), 0);
    // Fractional offsets are allowed, but only calendar days count: 0.9 and 1.2 lie on days 0 and
    // 1, so one day has passed.
    EXPECT_EQ(daysLived(birth + 0.9, birth + 1.2), 1);
    // A date before birth gives a negative count rather than zero.
    EXPECT_EQ(daysLived(birth, birth - 5), -5);
}

TEST(ComputeDayRecord, DayOfBirthIsCriticalEverywhere) {
    const DayRecord r = onDay(0, true);
    // The day of birth reads above 50 in every rhythm, yet all four are flagged critical, so the
    // flags do not come from a percent equal to 50.
    EXPECT_EQ(r.physical, 57);
    EXPECT_EQ(r.emotional, 56);
    EXPECT_EQ(r.intellectual, 55);
    EXPECT_EQ(r.intuitive, 54);
    // 57, 56 and 55 average exactly 56.
    EXPECT_EQ(r.overall, 56);
    EXPECT_EQ(r.criticalCount, 4);
    EXPECT_TRUE(r.physicalCritical && r.emotionalCritical && r.intellectualCritical &&
                r.intuitiveCritical);
    EXPECT_EQ(r.aesthetic, 54);
    EXPECT_EQ(r.awareness, 53);
    EXPECT_EQ(r.spiritual, 53);
}

TEST(ComputeDayRecord, SecondDay) {
    const DayRecord r = onDay(1);
    EXPECT_EQ((std::vector{r.physical, r.emotional, r.intellectual, r.intuitive, r.overall}),
              (std::vector{70, 66, 64, 62, 67}));
    EXPECT_EQ(r.criticalCount, 0);
}

TEST(ComputeDayRecord, DayBeforeBirth) {
    const DayRecord r = onDay(-1);
    EXPECT_EQ((std::vector{r.physical, r.emotional, r.intellectual, r.intuitive, r.overall}),
              (std::vector{43, 44, 45, 46, 44}));
    EXPECT_EQ(r.criticalCount, 0);
}

TEST(ComputeDayRecord, PhysicalOverOneCycle) {
    const std::vector<int> expected{57, 70, 81, 90, 97, 99, 98, 94, 86, 76, 63, 50,
                                    37, 24, 14, 6,  2,  1,  3,  10, 19, 30, 43};
    // Days 0 to 22 make one full 23-day physical cycle; the messages count the day of cycle from
    // 1.
    for (int d = 0; d < 23; ++d) {
        const DayRecord r = onDay(d);
        EXPECT_EQ(r.physical, expected[d]) << "day of cycle " << d + 1;
        // Critical only on day of cycle 1 and 12, the upward and downward crossings.
        EXPECT_EQ(r.physicalCritical, d == 0 || d == 11) << "day of cycle " << d + 1;
        // Maximum covers days 3 to 7 (90 to 99%) and minimum days 15 to 18 (6 to 1%); day 8 at 86%
        // and day 19 at 10% fall just outside.
        EXPECT_EQ(maximum(r.physical), d >= 3 && d <= 7) << "day of cycle " << d + 1;
        EXPECT_EQ(minimum(r.physical), d >= 15 && d <= 18) << "day of cycle " << d + 1;
    }
}

TEST(ComputeDayRecord, CriticalDaysOfEveryPrimaryRhythm) {
    struct Case {
        Rhythm rhythm;
        int second; // day of cycle of the downward crossing
    };
    // The downward crossing falls later as the rhythm gets longer: day 12, 15, 17 and 20 of the
    // cycle.
    for (const Case c :
         {Case{Physical, 12}, Case{Emotional, 15}, Case{Intellectual, 17}, Case{Intuitive, 20}}) {
        const int period = rhythmTable[c.rhythm].period;
        // Three whole periods show that the flags repeat every cycle.
        for (int d = 0; d < 3 * period; ++d) {
            const int k = dayOfCycle(d, period);
            EXPECT_EQ(onDay(d).critical(c.rhythm), k == 1 || k == c.second)
                << rhythmTable[c.rhythm].name << " day " << d;
        }
    }
}

TEST(ComputeDayRecord, ExtremesOfTheLongerRhythms) {
    EXPECT_EQ(onDay(8).intellectual, 100);
    EXPECT_EQ(onDay(24).intellectual, 0);
    EXPECT_EQ(onDay(9).intuitive, 100);
    EXPECT_EQ(onDay(28).intuitive, 0);
    for (int d = 0; d < 23; ++d) {
        // The physical rhythm never reaches 0 or 100 on a whole day, unlike intellectual on day 8
        // and intuitive on day 9.
        EXPECT_LT(onDay(d).physical, 100);
        EXPECT_GT(onDay(d).physical, 0);
    }
}

TEST(ComputeDayRecord, DownwardCrossings) {
    EXPECT_EQ(onDay(11).physical, 50);
    EXPECT_TRUE(onDay(11).physicalCritical);
    // The emotional flag is set at 44%, another case where critical does not mean 50.
    EXPECT_EQ(onDay(14).emotional, 44);
    EXPECT_TRUE(onDay(14).emotionalCritical);
    EXPECT_EQ(onDay(16).intellectual, 50);
    EXPECT_TRUE(onDay(16).intellectualCritical);
}

TEST(ComputeDayRecord, OverallComesFromUnroundedMeans) {
    const DayRecord r7 = onDay(7);
    // The rounded mean here would be 97 ((94 + 99 + 99) / 3 = 97.33), so 98 shows that overall is
    // taken from the unrounded values.
    EXPECT_EQ((std::vector{r7.physical, r7.emotional, r7.intellectual, r7.overall}),
              (std::vector{94, 99, 99, 98}));
    const DayRecord r37 = onDay(37);
    // Likewise 14, 92 and 88 average 64.67, which would round to 65, yet overall is 64.
    EXPECT_EQ((std::vector{r37.physical, r37.emotional, r37.intellectual, r37.overall}),
              (std::vector{14, 92, 88, 64}));
}

TEST(ComputeDayRecord, LeavesIChingFieldsAloneWhenNotRequested) {
    DayRecord r;
    r.aesthetic = -7;
    r.physicalCritical = true;
    r.criticalCount = 3;
    // The four-argument form writes into an existing record: the critical flags and count are
    // reset, but aesthetic keeps its -7 because withIChing is false.
    computeDayRecord(birth, birth + 1, false, r);
    EXPECT_EQ(r.aesthetic, -7);
    EXPECT_FALSE(r.physicalCritical);
    EXPECT_EQ(r.criticalCount, 0);
}

TEST(ComputeDayRecord, TotalOverTheWholeDateRange) {
    const Date first = *makeDate(100, 1, 1);
    const Date last = *makeDate(9999, 12, 31);
    // Both orders are tried, so a date far after birth and one far before it (a negative day
    // count) must both stay within 0..100.
    for (const auto& [b, e] : {std::pair{first, last}, std::pair{last, first}}) {
        const DayRecord r = computeDayRecord(b, e, true);
        for (int p : {r.physical, r.emotional, r.intellectual, r.intuitive, r.overall, r.aesthetic,
                      r.awareness, r.spiritual}) {
            EXPECT_GE(p, 0);
            EXPECT_LE(p, 100);
        }
    }
}

TEST(DayOfCycle, KeepsTheSignBeforeBirth) {
    EXPECT_EQ(dayOfCycle(0, 23), 1);
    EXPECT_EQ(dayOfCycle(22, 23), 23);
    EXPECT_EQ(dayOfCycle(23, 23), 1);
    // The results match (d % period) + 1 under C++'s truncating remainder: -5 gives -4, and -23
    // gives 1.
    EXPECT_EQ(dayOfCycle(-5, 23), -4);
    EXPECT_EQ(dayOfCycle(-23, 23), 1);
}

TEST(TideOf, FallingSpans) {
    // Each tuple is a period with its first and last falling day of cycle, for instance 7 to 17
    // for 23.
    const std::vector<std::tuple<int, int, int>> spans{{23, 7, 17},  {28, 8, 21},  {33, 9, 25},
                                                       {38, 11, 29}, {43, 12, 32}, {48, 13, 36},
                                                       {53, 14, 40}};
    // k starts at -3, so negative days of cycle from before birth are shown to count as rising.
    for (const auto& [period, from, to] : spans)
        for (int k = -3; k <= period; ++k)
            EXPECT_EQ(tideOf(k, period), k >= from && k <= to ? Tide::Falling : Tide::Rising)
                << "period " << period << " day " << k;
}

TEST(WeatherOf, Bands) {
    // Sun is 75 and up, SunCloud 50 to 74, Clouds 25 to 49 and Rain below 25.
    const std::vector<std::pair<int, Weather>> cases{
        {100, Weather::Sun},     {75, Weather::Sun},    {74, Weather::SunCloud},
        {50, Weather::SunCloud}, {49, Weather::Clouds}, {25, Weather::Clouds},
        {24, Weather::Rain},     {0, Weather::Rain}};
    for (const auto& [p, w] : cases)
        EXPECT_EQ(weatherOf(p), w) << p;
}

TEST(DerivedPercents, SecondaryAndIChingFromRoundedPercents) {
    DayRecord r;
    r.physical = 57;
    r.emotional = 44;
    r.intellectual = 91;
    // Each secondary percent is the half-up mean of two rounded primaries: wisdom of emotional and
    // intellectual (44, 91), mastery of physical and intellectual (57, 91, exactly 74), passion of
    // physical and emotional (57, 44).
    const SecondaryPercents s = secondaryPercents(r);
    EXPECT_EQ(s.wisdom, 68); // 67.5 rounds up
    EXPECT_EQ(s.mastery, 74);
    EXPECT_EQ(s.passion, 51); // 50.5 rounds up
    // iChingOverall averages the three I Ching fields: (54 + 53 + 54) / 3.
    r.aesthetic = 54;
    r.awareness = 53;
    r.spiritual = 54;
    EXPECT_EQ(iChingOverall(r), 54); // 53.67
}

TEST(StatePredicates, Thresholds) {
    // Positive starts at 50, maximum starts at 90 and minimum ends at 9.
    EXPECT_TRUE(positive(50));
    EXPECT_TRUE(negative(49));
    EXPECT_TRUE(maximum(90));
    EXPECT_FALSE(maximum(89));
    EXPECT_TRUE(minimum(9));
    EXPECT_FALSE(minimum(10));
}
