/*
 * Tests the engine's calendar: dates are serial day numbers with 30.12.1899 as day 0, and makeDate
 * gives none for impossible days or for years outside 100 to 9999. The numeric and long text forms
 * print any date in that range and give an empty string outside it, while parseDateNumeric turns
 * numeric text back into a serial or throws DateConversionError carrying the text. The name tables
 * and the 32-bit decimal reader are checked alongside.
 */
#include "engine/date.h"
#include "engine/date_text.h"
#include "engine/decimal.h"
#include "engine/rhythms.h"

#include <gtest/gtest.h>

using namespace cyclora::engine;

TEST(DateSerial, MatchesTheWindowsEpoch) {
    EXPECT_EQ(*makeDate(1899, 12, 30), 0);
    // Day 2 for 1 January 1900 puts 31 December 1899 at day 1.
    EXPECT_EQ(*makeDate(1900, 1, 1), 2);
    EXPECT_EQ(*makeDate(2005, 3, 5), 38416);
    EXPECT_FALSE(makeDate(99, 12, 31));
    EXPECT_FALSE(makeDate(10000, 1, 1));
    // 2005 is no leap year, 2004 is.
    EXPECT_FALSE(makeDate(2005, 2, 29));
    EXPECT_TRUE(makeDate(2004, 2, 29));
    // dayOfWeek counts Sunday as 1, so Wednesday is 4.
    EXPECT_EQ(dayOfWeek(*makeDate(2026, 12, 13)), 1); // a Sunday
    EXPECT_EQ(dayOfWeek(*makeDate(2026, 12, 16)), 4); // Wednesday
}

TEST(DateText, NumericAndLongForms) {
    struct Case {
        int y, m, d;
        const char* numeric;
        const char* longForm;
    };
    for (const Case& c : {Case{2005, 3, 5, "05.03.2005", "05 Mar 2005"},
                          Case{1999, 12, 15, "15.12.1999", "15 Dec 1999"},
                          Case{2001, 1, 9, "09.01.2001", "09 Jan 2001"},
                          Case{2001, 10, 10, "10.10.2001", "10 Oct 2001"},
                          Case{905, 6, 1, "01.06.905", "01 Jun 905"}}) {
        const Date date = *makeDate(c.y, c.m, c.d);
        EXPECT_EQ(formatDateNumeric(date), c.numeric);
        EXPECT_EQ(formatDateLong(date), c.longForm);
    }
}

TEST(DateText, OutsideTheRangeIsEmpty) {
    // One day before the first or after the last valid date already gives an empty text.
    EXPECT_EQ(formatDateNumeric(*makeDate(100, 1, 1) - 1), "");
    EXPECT_EQ(formatDateNumeric(*makeDate(9999, 12, 31) + 1), "");
    EXPECT_EQ(formatDateLong(1e12), "");
}

TEST(DateText, ParsesFixedPositionsIgnoringSeparators) {
    EXPECT_EQ(parseDateNumeric("05.03.2005"), *makeDate(2005, 3, 5));
    EXPECT_EQ(parseDateNumeric("05/03/2005"), *makeDate(2005, 3, 5));
    EXPECT_EQ(parseDateNumeric("01.06.905"), *makeDate(905, 6, 1));
    EXPECT_EQ(numericToLongDate("07x03-1970"), "07 Mar 1970");
    // Eight digits in place read at once; anything else field by field, to the same dates.
    EXPECT_EQ(parseDateNumeric("05.03.20051"), *makeDate(2005, 3, 5));
    EXPECT_EQ(parseDateNumeric(" 5.03.2005"), *makeDate(2005, 3, 5));
    EXPECT_EQ(parseDateNumeric("05.+3.2005"), *makeDate(2005, 3, 5));
    EXPECT_EQ(parseDateNumeric("31.12.9999"), *makeDate(9999, 12, 31));
}

TEST(DateText, InvalidTextsRaiseNamingTheText) {
    // "5.3.2005" fails because the fields sit at fixed positions; "01.01.0099" and "01.01.0000"
    // lie before year 100; "29.02.1900" fails because 1900 is no leap year.
    for (const char* text : {"31.02.2005", "", "5.3.2005", "aa.03.2005", "05.13.2005", "00.01.2000",
                             "01.01.0099", "01.01.20x5", "29.02.1900", "01.01.0000"}) {
        try {
            parseDateNumeric(text);
            ADD_FAILURE() << "parsed " << text;
        } catch (const DateConversionError& e) {
            // The exception keeps the exact input, and its message contains it too.
            EXPECT_EQ(e.text(), text);
            EXPECT_NE(std::string(e.what()).find(text), std::string::npos);
        }
    }
}

TEST(NameTables, Entries) {
    EXPECT_EQ(weekdayAbbreviations[3], "Wd");
    // monthNames starts with January at index 0.
    EXPECT_EQ(monthNames[1], "February");
    EXPECT_EQ(monthAbbreviations[11], "Dec");
    EXPECT_EQ(rhythmName(Spiritual), "Spiritual");
    EXPECT_EQ(productTitle, " Cyclora v2.40");
}

TEST(Decimal, ReadsSignedThirtyTwoBitIntegers) {
    EXPECT_EQ(parseDecimal("42"), 42);
    EXPECT_EQ(parseDecimal("  -7"), -7);
    EXPECT_EQ(parseDecimal("+3"), 3);
    // The lowest 32-bit value is read and one above the highest is rejected; leading blanks and a
    // sign are allowed, trailing blanks and hex are not.
    EXPECT_EQ(parseDecimal("-2147483648"), -2147483648LL);
    EXPECT_FALSE(parseDecimal("2147483648"));
    EXPECT_FALSE(parseDecimal(""));
    EXPECT_FALSE(parseDecimal("-"));
    EXPECT_FALSE(parseDecimal("4 "));
    EXPECT_FALSE(parseDecimal("0x10"));
}
