/*
 * Runs the day command through the built CLI and checks its output. It checks the JSON on the
 * birth day itself, that a fixed seed repeats its output, that counts go negative before birth,
 * and that the plain table names each rhythm. Bad input must exit with code 2 and a one-line
 * error.
 */
#include "cli_runner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {
QString s(const char* text) { return QString::fromUtf8(text); }
} // namespace

// With seed 5, the numbers are fixed. On the birth day, daysLived is 0 and the physical rhythm is
// on day 1 of its cycle and critical. Wisdom, at index 4, has null period and tide, and it and
// rhythm 7 are not critical.
TEST(CliDay, JsonOnTheDayOfBirth) {
    const CliResult r = runCli({s("day"), s("--birth"), s("07.03.1970"), s("--date"),
                                s("07.03.1970"), s("--json"), s("--seed"), s("5")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(o[s("birth")].toString(), s("07.03.1970"));
    EXPECT_EQ(o[s("daysLived")].toInt(), 0);
    EXPECT_EQ(o[s("overall")].toInt(), 56);
    EXPECT_EQ(o[s("criticalCount")].toInt(), 4);
    EXPECT_EQ(o[s("iChingOverall")].toInt(), 53);
    const QJsonArray rhythms = o[s("rhythms")].toArray();
    ASSERT_EQ(rhythms.size(), 10);
    const QJsonObject physical = rhythms[0].toObject();
    EXPECT_EQ(physical[s("name")].toString(), s("Physical"));
    EXPECT_EQ(physical[s("percent")].toInt(), 57);
    EXPECT_EQ(physical[s("dayOfCycle")].toInt(), 1);
    EXPECT_EQ(physical[s("tide")].toString(), s("Rising"));
    EXPECT_EQ(physical[s("weather")].toString(), s("SunCloud"));
    EXPECT_TRUE(physical[s("critical")].toBool());
    const QJsonObject wisdom = rhythms[4].toObject();
    EXPECT_TRUE(wisdom[s("period")].isNull());
    EXPECT_TRUE(wisdom[s("tide")].isNull());
    EXPECT_FALSE(wisdom[s("critical")].toBool());
    EXPECT_FALSE(rhythms[7].toObject()[s("critical")].toBool());
    const QJsonArray description = o[s("description")].toArray();
    ASSERT_GE(description.size(), 7);
    EXPECT_EQ(description[0].toObject()[s("title")].toString(), s("+ + + +"));
}

TEST(CliDay, SameSeedSameDescription) {
    const QStringList args{s("day"),        s("--birth"), s("01.01.1980"), s("--date"),
                           s("15.06.2026"), s("--seed"),  s("42")};
    EXPECT_EQ(runCli(args).out, runCli(args).out);
}

// Five days before birth, daysLived is -5 and the physical day of cycle is -4. That is daysLived +
// 1, the same offset that makes the birth day day 1.
TEST(CliDay, BeforeBirthShowsNonPositiveDayOfCycle) {
    const CliResult r = runCli(
        {s("day"), s("--birth"), s("07.03.1970"), s("--date"), s("02.03.1970"), s("--json")});
    ASSERT_EQ(r.exitCode, 0);
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o[s("daysLived")].toInt(), -5);
    EXPECT_EQ(o[s("rhythms")].toArray()[0].toObject()[s("dayOfCycle")].toInt(), -4);
}

TEST(CliDay, TableNamesEveryRhythm) {
    const CliResult r =
        runCli({s("day"), s("--birth"), s("07.03.1970"), s("--date"), s("10.03.1970")});
    ASSERT_EQ(r.exitCode, 0);
    for (const char* name : {"Physical", "Intuitive", "Wisdom", "Passion", "Spiritual", "Overall",
                             "I-Ching overall", "Physical state: "})
        EXPECT_TRUE(r.out.contains(s(name))) << name;
}

// Each bad word must appear in the stderr message; the last check requires that the message is
// exactly one line long.
TEST(CliDay, BadInputExitsTwoWithOneLine) {
    struct Case {
        QStringList args;
        const char* mentions;
    };
    for (const Case& c :
         {Case{{s("day"), s("--birth"), s("31.02.1970")}, "31.02.1970"},
          Case{{s("day"), s("--birth"), s("07.03.1970"), s("--date"), s("xx")}, "xx"},
          Case{{s("day"), s("--birth"), s("07.03.1970"), s("--bogus")}, "--bogus"}}) {
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains(s(c.mentions))) << r.err.toStdString();
    }
    const CliResult bad = runCli({s("day"), s("--birth"), s("31.02.1970")});
    EXPECT_EQ(bad.err.count(QLatin1Char('\n')), 1);
}
