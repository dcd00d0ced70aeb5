// How every command reads its words: dates in both forms, seeds, and the calls it refuses.
#include "cli_runner.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// Builds a forecast for critical days, three results, as JSON, with only the three dates left
// open. Two calls that differ only in how the dates are spelled must then give the same output.
QStringList forecastOf(const char* birth, const char* from, const char* today) {
    return {s("forecast"), s("--birth"), s(birth),      s("--from"),  s(from), s("--today"),
            s(today),      s("--kind"),  s("critical"), s("--count"), s("3"),  s("--json")};
}

// A stdout that is not a JSON object yields an empty object, so the lookups that follow give
// undefined values and the comparisons fail instead of crashing.
QJsonObject json(const CliResult& r) { return QJsonDocument::fromJson(r.out.toUtf8()).object(); }

} // namespace

// Each pair is one command written with DD.MM.YYYY dates and again with YYYY-MM-DD; the outputs
// must match to the byte. The third pair covers a birth near the last accepted year, a start in
// year 100 (the lowest year, going by the refusal cases below) and the leap day 29.02.2000.
TEST(CliArguments, IsoDatesMeanTheSameAsDottedOnes) {
    const std::vector<std::pair<QStringList, QStringList>> pairs{
        {{s("day"), s("--birth"), s("07.03.1970"), s("--date"), s("15.06.2026"), s("--json")},
         {s("day"), s("--birth"), s("1970-03-07"), s("--date"), s("2026-06-15"), s("--json")}},
        {forecastOf("07.03.1970", "01.03.2007", "02.03.2007"),
         forecastOf("1970-03-07", "2007-03-01", "2007-03-02")},
        {forecastOf("31.12.9998", "01.01.0100", "29.02.2000"),
         forecastOf("9998-12-31", "0100-01-01", "2000-02-29")},
    };
    for (const auto& [dotted, iso] : pairs) {
        const CliResult a = runCli(dotted);
        const CliResult b = runCli(iso);
        // Only the dotted run is required to succeed; the ISO run is held to the same exit code
        // and output.
        ASSERT_EQ(a.exitCode, 0) << a.err.toStdString();
        EXPECT_EQ(a.out, b.out) << iso.join(u' ').toStdString();
        EXPECT_EQ(b.exitCode, a.exitCode);
    }
}

// The day command gets a dotted birth and an ISO date, yet the JSON reports both in both forms.
// The plain key keeps DD.MM.YYYY and the "Iso" key gives YYYY-MM-DD, whichever way the input was
// written.
TEST(CliArguments, JsonCarriesIsoDatesBesideTheDottedOnes) {
    const QJsonObject day = json(runCli(
        {s("day"), s("--birth"), s("07.03.1970"), s("--date"), s("2026-06-15"), s("--json")}));
    EXPECT_EQ(day[s("birth")].toString(), s("07.03.1970"));
    EXPECT_EQ(day[s("birthIso")].toString(), s("1970-03-07"));
    EXPECT_EQ(day[s("date")].toString(), s("15.06.2026"));
    EXPECT_EQ(day[s("dateIso")].toString(), s("2026-06-15"));

    const QJsonObject forecast = json(runCli(forecastOf("07.03.1970", "01.03.2007", "01.03.2007")));
    EXPECT_EQ(forecast[s("start")].toString(), s("01.03.2007"));
    EXPECT_EQ(forecast[s("startIso")].toString(), s("2007-03-01"));
    // The end depends on where the third hit falls, so only its shape is checked: ten characters,
    // as in 2007-03-01.
    EXPECT_EQ(forecast[s("endIso")].toString().size(), 10);
    const QJsonArray found = forecast[s("found")].toArray();
    ASSERT_EQ(found.size(), 3);
    for (const QJsonValue& hit : found) {
        const QString dotted = hit.toObject()[s("date")].toString();
        const QString iso = hit.toObject()[s("dateIso")].toString();
        // Rebuilds the ISO form by slicing the dotted one: for "01.03.2007", mid(6) is "2007",
        // mid(3, 2) is "03" and left(2) is "01", giving "2007-03-01".
        EXPECT_EQ(iso, dotted.mid(6) + u'-' + dotted.mid(3, 2) + u'-' + dotted.left(2));
    }
}

TEST(CliArguments, TheDescriptionFollowsThePersonAndTheDay) {
    const auto describe = [](const char* birth, const char* date) {
        return runCli({s("day"), s("--birth"), s(birth), s("--date"), s(date), s("--json")}).out;
    };
    // Every run gives the same answer to the same question.
    EXPECT_EQ(describe("07.03.1970", "15.06.2026"), describe("1970-03-07", "2026-06-15"));
    // Over a few days and people, the descriptions are not all alike: the day and the person count.
    QSet<QString> descriptions;
    // Three births and four dates give 12 runs. Each description array is serialized back to JSON
    // text so that the set can compare whole descriptions as strings; more than 6 of the 12 must
    // differ.
    for (const char* birth : {"07.03.1970", "08.03.1970", "01.01.1990"})
        for (const char* date : {"15.06.2026", "16.06.2026", "17.06.2026", "18.06.2026"})
            descriptions.insert(QString::fromUtf8(
                QJsonDocument(json(runCli({s("day"), s("--birth"), s(birth), s("--date"), s(date),
                                           s("--json")}))[s("description")]
                                  .toArray())
                    .toJson()));
    EXPECT_GT(descriptions.size(), 6);
}

// Seven seeds, from 0 up to 4294967295, the largest accepted per the refusal cases, each run on
// the same person and day with the plain table output. At least two of those outputs must differ.
TEST(CliArguments, TheSeedStillChoosesFreely) {
    QSet<QString> outs;
    for (const char* seed : {"0", "1", "2", "3", "4", "5", "4294967295"})
        outs.insert(runCli({s("day"), s("--birth"), s("07.03.1970"), s("--date"), s("15.06.2026"),
                            s("--seed"), s(seed)})
                        .out);
    EXPECT_GT(outs.size(), 1);
}

// Every case must exit with code 2, print nothing on stdout and write a stderr message that starts
// with "cyclora-cli: ". Only part of each message is matched, and where the bad value holds a
// space or newline, just "is not a date" or "is not a seed" is checked.
TEST(CliArguments, StrictWordsAreRefusedWithAClearMessage) {
    struct Case {
        QStringList args;
        const char* message;
    };
    // Valid starting points: day has no --date, and forecast already has --kind sunny, so adding
    // --kind again triggers the duplicate check.
    const QStringList day{s("day"), s("--birth"), s("07.03.1970")};
    const QStringList forecast{s("forecast"), s("--birth"), s("07.03.1970"), s("--kind"),
                               s("sunny")};
    // The cases cover trailing characters, wrong separators, five-digit years, surrounding
    // whitespace, single-digit parts, days that do not exist (1970 is no leap year), years below
    // 100, seeds that overflow 32 bits or carry a sign, empty values, repeated options, options
    // that need a partner option, a missing value and an option the people command does not know.
    const std::vector<Case> cases{
        {{s("day"), s("--birth"), s("07.03.19700")}, "'07.03.19700' is not a date"},
        {{s("day"), s("--birth"), s("07.03.1970xyz")}, "'07.03.1970xyz' is not a date"},
        {{s("day"), s("--birth"), s("07a03b1970")}, "'07a03b1970' is not a date"},
        {{s("day"), s("--birth"), s("07.03.99999")}, "'07.03.99999' is not a date"},
        {{s("day"), s("--birth"), s(" 07.03.1970")}, "is not a date"},
        {{s("day"), s("--birth"), s("07.03.1970\n")}, "is not a date"},
        {{s("day"), s("--birth"), s("7.3.1970")}, "write DD.MM.YYYY or YYYY-MM-DD"},
        {{s("day"), s("--birth"), s("1970-3-7")}, "is not a date"},
        {{s("day"), s("--birth"), s("1970-02-29")}, "'1970-02-29' is no day of the calendar"},
        {{s("day"), s("--birth"), s("31.02.1970")}, "'31.02.1970' is no day of the calendar"},
        {{s("day"), s("--birth"), s("01.01.0099")}, "years 100 to 9999"},
        {day + QStringList{s("--date"), s("15.06.2026 ")}, "is not a date"},
        {day + QStringList{s("--seed"), s("99999999999999999999999")}, "is not a seed"},
        {day + QStringList{s("--seed"), s("4294967296")}, "from 0 to 4294967295"},
        {day + QStringList{s("--seed"), s("-1")}, "'-1' is not a seed"},
        {day + QStringList{s("--seed"), s("+1")}, "'+1' is not a seed"},
        {day + QStringList{s("--seed"), s(" 1")}, "is not a seed"},
        {day + QStringList{s("--seed"), s("")}, "'' is not a seed"},
        {day + QStringList{s("--birth"), s("08.03.1970")}, "option --birth is given twice"},
        {day + QStringList{s("--json"), s("--json")}, "option --json is given twice"},
        {forecast + QStringList{s("--kind"), s("rainy")}, "option --kind is given twice"},
        {day + QStringList{s("--group"), s("Friends")}, "--group goes with --person"},
        {day + QStringList{s("--db"), s("x.rec")}, "--db goes with --person"},
        {{s("day"), s("--group"), s("Friends")}, "--group goes with --person"},
        {day + QStringList{s("--person"), s("Anna")}, "--birth and --person cannot go together"},
        {forecast + QStringList{s("--group"), s("Friends")}, "--group goes with --person"},
        {{s("forecast"), s("--person"), s("Anna"), s("--name"), s("B"), s("--kind"), s("sunny")},
         "--name goes with --birth"},
        {forecast + QStringList{s("--from"), s("2007-03-01T00:00")}, "is not a date"},
        {forecast + QStringList{s("--today"), s("01.03.2007.")}, "is not a date"},
        {{s("day")}, "--birth DATE or --person NAME is required"},
        {day + QStringList{s("--date")}, "option --date needs a value (DATE)"},
        {{s("people"), s("--birth"), s("07.03.1970")}, "unknown option '--birth' for people"},
    };
    for (const Case& c : cases) {
        // Labels any failure with the command line of the case, because one loop runs them all.
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith(s("cyclora-cli: "))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(s(c.message))) << r.err.toStdString();
    }
}
