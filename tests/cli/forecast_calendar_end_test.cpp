// Searches that reach 31.12.9999, the last day a date can be written for: no blank dates in the
// table, the JSON, the report or the calendar, and the end never later than that day.
#include "cli_runner.h"
#include "temp_folder.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }
// Reads a DD.MM.YYYY date. A blank or malformed string gives an invalid QDate, which the isValid
// assertion below catches.
QDate numeric(const QString& text) { return QDate::fromString(text, s("dd.MM.yyyy")); }

// The latest day a four-digit year can express. Every found date and every end date must be no
// later than this.
const QDate lastDay(9999, 12, 31);

// Born 2,300,000 days (a multiple of the physical period) before 31.12.9999, which is therefore
// a critical day; the days before it in that week are not.
const char* const criticalAtTheEnd = "24.10.3702";

// One search: who is born when, where the search starts, the kind of days wanted and how many to
// find at most.
struct EndCase {
    const char* birth;
    const char* from;
    QStringList query;
    int count;
};

class CliCalendarEnd : public ::testing::Test {
protected:
    // Builds a forecast for a person named X with today fixed at 01.01.2020 and a registry in the
    // temporary folder. The search words and the output options are appended after.
    CliResult run(const char* from, const QStringList& query, const QStringList& more,
                  const char* birth = "01.01.1980") {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(s("CYCLORA_REGISTRY"), dir.path(s("cyclora.reg")));
        return runCli(QStringList{s("forecast"), s("--birth"), s(birth), s("--name"), s("X"),
                                  s("--from"), s(from), s("--today"), s("01.01.2020")} +
                          query + more,
                      env);
    }
    cyclora::testing::TempFolder dir;
};

} // namespace

TEST_F(CliCalendarEnd, FoundDaysAndTheEndAreDatesUpToTheLastDay) {
    // The cases use critical days right at the end with counts of 3 and 1, sunny days with counts
    // of 100 and 5, rainy days starting on the last day itself, and long searches from decades
    // before the end.
    const EndCase cases[] = {
        {criticalAtTheEnd, "27.12.9999", {s("--kind"), s("critical"), s("--all")}, 3},
        {criticalAtTheEnd, "27.12.9999", {s("--kind"), s("critical"), s("--all")}, 1},
        {"01.01.1980", "27.12.9999", {s("--kind"), s("sunny"), s("--overall"), s("25")}, 100},
        {"01.01.1980", "27.12.9999", {s("--kind"), s("sunny"), s("--overall"), s("25")}, 5},
        {"01.01.1980", "31.12.9999", {s("--kind"), s("rainy"), s("--overall"), s("75")}, 5},
        {"01.01.1980", "01.06.9950", {s("--kind"), s("critical"), s("--all")}, 100},
        {"01.01.1980", "01.01.9900", {s("--kind"), s("stresses")}, 100},
        {"01.01.1980",
         "01.01.9900",
         {s("--kind"), s("critical"), s("--use"), s("physical,emotional"), s("--mode"), s("and")},
         100},
    };
    for (const EndCase& c : cases) {
        const CliResult r =
            run(c.from, c.query, {s("--count"), QString::number(c.count), s("--json")}, c.birth);
        ASSERT_EQ(r.exitCode, 0) << c.from << r.err.toStdString();
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        const QJsonArray found = o[s("found")].toArray();
        ASSERT_FALSE(found.isEmpty()) << c.from;
        // Starts one day before the start date, so a hit on the start date passes. Found days must
        // then rise strictly.
        QDate previous = numeric(s(c.from)).addDays(-1);
        for (const QJsonValue& v : found) {
            const QDate day = numeric(v.toObject()[s("date")].toString());
            ASSERT_TRUE(day.isValid()) << c.from << r.out.toStdString();
            EXPECT_GT(day, previous);
            EXPECT_LE(day, lastDay);
            previous = day;
        }
        const QDate end = numeric(o[s("end")].toString());
        // Stopped by the count: the day after the last found one, unless that is past the end.
        const QDate expectedEnd =
            found.size() < c.count ? lastDay : std::min(previous.addDays(1), lastDay);
        EXPECT_EQ(end, expectedEnd) << c.from << " " << r.out.toStdString();
    }
}

// A table run, then a run that writes an HTML report and an iCalendar file, all from 27.12.9999.
// Each must show 31 Dec 9999 as the end and as the one critical day.
TEST_F(CliCalendarEnd, TableReportAndCalendarShowTheLastDay) {
    const QString out = dir.path(s("forecast.htm"));
    const QString ics = dir.path(s("days.ics"));

    const CliResult table = run("27.12.9999", {s("--kind"), s("critical"), s("--all")},
                                {s("--count"), s("3")}, criticalAtTheEnd);
    ASSERT_EQ(table.exitCode, 0) << table.err.toStdString();
    EXPECT_TRUE(table.out.contains(s("From 27 Dec 9999 to 31 Dec 9999, 1 day found")))
        << table.out.toStdString();
    EXPECT_TRUE(table.out.contains(s("\n31 Dec 9999 "))) << table.out.toStdString();

    const CliResult report = run("27.12.9999", {s("--kind"), s("critical"), s("--all")},
                                 {s("--out"), out, s("--ics"), ics}, criticalAtTheEnd);
    ASSERT_EQ(report.exitCode, 0) << report.err.toStdString();
    EXPECT_TRUE(dir.readBytes(out).contains("From 27 Dec 9999 to 31 Dec 9999"));
    const QByteArray events = dir.readBytes(ics);
    EXPECT_TRUE(events.contains("DTSTART;VALUE=DATE:99991231\r\n")) << events.toStdString();
    EXPECT_FALSE(events.contains("DATE:\r\n"));
    // Guards against a date past the end: a day in year 10000 would be written with "DATE:1000" at
    // the start, and a blank date as "DATE:" with nothing after it.
    EXPECT_FALSE(events.contains("DATE:1000"));
}
