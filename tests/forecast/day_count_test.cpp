/*
 * Checks that correctDayCount rewrites the day-count box text and returns the count used: text
 * that is empty, unparseable or too large becomes 20, values are clamped to 1..100, and text
 * already in range stays as typed, leading space or plus sign included.
 */
#include "forecast/day_count.h"

#include <gtest/gtest.h>

using cyclora::forecast::correctDayCount;

TEST(DayCount, CorrectsTheBoxText) {
    struct Case {
        const char* typed;
        const char* shown;
        int used;
    };
    const Case cases[]{
        {"", "20", 20},     {"abc", "20", 20},   {"5x", "20", 20},    {"99999999999", "20", 20},
        {"7", "7", 7},      {"100", "100", 100}, {"101", "100", 100}, {"250", "100", 100},
        {"0", "1", 1},      {"000", "1", 1},     {"-5", "1", 1},      {"-999", "1", 1},
        {" 12", " 12", 12}, {"+3", "+3", 3},
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.typed);
        EXPECT_EQ(correctDayCount(text), c.used) << c.typed;
        EXPECT_EQ(text, QString::fromUtf8(c.shown)) << c.typed;
    }
}
