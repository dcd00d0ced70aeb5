// The per-rhythm rows every day view shows.
#include "engine/date.h"
#include "engine/day_rows.h"

#include <gtest/gtest.h>

using namespace cyclora::engine;

TEST(DayRows, DayOfBirth) {
    const Date birth = *makeDate(1970, 3, 7);
    // rhythmRows takes the record and the day count from birth, here 0 for the birth day itself.
    const RhythmRows rows = rhythmRows(computeDayRecord(birth, birth, true), 0);
    struct Case {
        Rhythm rhythm;
        int percent;
        const char* cycle;
        bool critical;
    };
    // On day 0 every primary rhythm is on day 1 of its period, just above 50 and rising; of these
    // only Physical, Emotional, Intellectual and Intuitive are marked critical.
    for (const Case& c : {Case{Physical, 57, "1/23", true}, Case{Emotional, 56, "1/28", true},
                          Case{Intellectual, 55, "1/33", true}, Case{Intuitive, 54, "1/38", true},
                          Case{Aesthetic, 54, "1/43", false}, Case{Awareness, 53, "1/48", false},
                          Case{Spiritual, 53, "1/53", false}}) {
        const RhythmRow& row = rows[c.rhythm];
        EXPECT_EQ(row.rhythm, c.rhythm);
        EXPECT_EQ(row.percent, c.percent) << rhythmName(c.rhythm);
        EXPECT_EQ(row.cycleText(), c.cycle);
        EXPECT_EQ(row.critical, c.critical);
        EXPECT_EQ(row.tide(), Tide::Rising);
        EXPECT_EQ(row.weather(), Weather::SunCloud);
    }
    // The secondary rhythms have no cycle, so their cycle text is empty and they are not marked
    // critical.
    for (const Rhythm rhythm : secondaryRhythms) {
        EXPECT_FALSE(rows[rhythm].hasCycle());
        EXPECT_EQ(rows[rhythm].cycleText(), "");
        EXPECT_FALSE(rows[rhythm].critical);
    }
}

TEST(DayRows, SecondaryPercentsRoundHalfUp) {
    // Day 671: Emotional 44 and Intellectual 91 make Wisdom 67.5, shown as 68.
    const Date birth = *makeDate(1970, 3, 7);
    // Wisdom is the mean of Emotional and Intellectual: (44 + 91) / 2 = 67.5 rounds up to 68;
    // Mastery and Passion pair Physical with Intellectual and with Emotional.
    const DayRecord record = computeDayRecord(birth, birth + 671, false);
    ASSERT_EQ(record.emotional, 44);
    ASSERT_EQ(record.intellectual, 91);
    const RhythmRows rows = rhythmRows(record, 671);
    EXPECT_EQ(rows[Wisdom].percent, 68);
    EXPECT_EQ(rows[Mastery].percent, roundHalfUp((record.physical + 91) / 2.0));
    EXPECT_EQ(rows[Passion].percent, roundHalfUp((record.physical + 44) / 2.0));
}

TEST(DayRows, BeforeBirthKeepsTheSignedDayOfCycle) {
    const Date birth = *makeDate(1970, 3, 7);
    // Five days before birth the day of cycle is -5 + 1 = -4, keeping its sign instead of wrapping
    // into the period.
    const RhythmRows rows = rhythmRows(computeDayRecord(birth, birth - 5, false), -5);
    EXPECT_EQ(rows[Physical].cycleText(), "-4/23");
    EXPECT_EQ(rows[Physical].tide(), Tide::Rising);
}

TEST(DayRows, TideAndWeatherFollowTheRow) {
    const Date birth = *makeDate(1970, 3, 7);
    // Day 7: Physical on day 8/23 (falling, 94 sun).
    const RhythmRows rows = rhythmRows(computeDayRecord(birth, birth + 7, false), 7);
    // Day 7 shows as 8 because the cycle text counts from 1.
    EXPECT_EQ(rows[Physical].cycleText(), "8/23");
    EXPECT_EQ(rows[Physical].tide(), Tide::Falling);
    EXPECT_EQ(rows[Physical].weather(), Weather::Sun);
}
