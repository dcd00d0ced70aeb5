/*
 * Runs the program's forecast subcommand as a child process and checks its JSON, text table, HTML
 * report, calendar file, exit statuses and error messages. Each test builds its arguments from
 * person(), which fixes the birth, name, start day and today so results repeat on any machine. It
 * then adds the options under test and passes them to run(), which puts the subcommand first and
 * points the registry variable at a file in the fixture's temporary folder. json() parses standard
 * output. Exit status 0 means days were found and written, 1 means nothing was found, and 2 means
 * a bad call or an output that failed.
 */
#include "cli_runner.h"
#include "temp_folder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Converts a UTF-8 literal, so non-ASCII text such as the accented name in the report test reaches
// the program intact.
QString s(const char* text) { return QString::fromUtf8(text); }

class CliForecast : public ::testing::Test {
protected:
    // Every run gets its own settings file, so the user's settings are never read or touched.
    CliResult run(QStringList args,
                  QProcessEnvironment env = QProcessEnvironment::systemEnvironment()) {
        // Set on the by-value copy, so a caller's environment keeps everything else it changed,
        // such as the PATH in the opener tests.
        env.insert(s("CYCLORA_REGISTRY"), dir.path(s("cyclora.reg")));
        // A leading option is rejected as an unknown command (see the help tests), so the
        // subcommand name must go in front of the caller's options.
        args.prepend(s("forecast"));
        return runCli(args, env);
    }

    // Index 3 is the name value, which the report test overwrites. Today equals the start day, so
    // both fixed points stay constant whatever the real date is.
    static QStringList person() {
        return {s("--birth"), s("07.03.1970"), s("--name"),  s("Ann"),
                s("--from"),  s("01.03.2007"), s("--today"), s("01.03.2007")};
    }

    static QJsonObject json(const CliResult& r) {
        QJsonParseError error;
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
        // A parse error is reported with the raw output but does not stop the test. The returned
        // object is then empty, and later lookups fail on their own.
        EXPECT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
        return o;
    }

    // Fresh for each test, because gtest builds a new fixture object per test.
    cyclora::testing::TempFolder dir;
};

} // namespace

// --use gives a minimum percentage per rhythm, and --mode and requires all of them, so every found
// day must meet both thresholds. The first found day being the start day shows that the search
// includes it.
TEST_F(CliForecast, JsonSunnyAndMode) {
    const CliResult r = run(person() + QStringList{s("--kind"), s("sunny"), s("--use"),
                                                   s("physical=75,intuitive=25"), s("--mode"),
                                                   s("and"), s("--json")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = json(r);
    EXPECT_EQ(o[s("start")].toString(), s("01.03.2007"));
    const QJsonArray found = o[s("found")].toArray();
    ASSERT_EQ(found.size(), 20); // the default count
    EXPECT_EQ(found[0].toObject()[s("date")].toString(), s("01.03.2007"));
    for (const QJsonValue& v : found) {
        const QJsonObject day = v.toObject();
        EXPECT_GE(day[s("physical")].toInt(), 75);
        EXPECT_GE(day[s("intuitive")].toInt(), 25);
        // Four critical flags per day, one per rhythm, in a fixed order that CriticalChoices
        // relies on.
        EXPECT_EQ(day[s("critical")].toArray().size(), 4);
    }
    // The end is the day after the last found day.
    const QDate last =
        QDate::fromString(found.last().toObject()[s("date")].toString(), s("dd.MM.yyyy"));
    // For example, if the last found day is the 25th, end must be the 26th, so the range is
    // half-open.
    EXPECT_EQ(o[s("end")].toString(), last.addDays(1).toString(s("dd.MM.yyyy")));
}

// Each pair is a --count input and the number of days returned. Zero and negatives rise to 1,
// unparsable or empty text gives the default of 20, values above 100 are cut to 100, and values in
// range pass through.
TEST_F(CliForecast, CountIsCorrectedAsTheWindowDoes) {
    const struct {
        const char* count;
        int days;
    } cases[]{{"0", 1}, {"-5", 1}, {"abc", 20}, {"", 20}, {"250", 100}, {"3", 3}};
    for (const auto& c : cases) {
        // Critical days are used because they occur often enough that 100 of them are found from
        // the start day.
        const CliResult r = run(person() + QStringList{s("--kind"), s("critical"), s("--count"),
                                                       s(c.count), s("--json")});
        ASSERT_EQ(r.exitCode, 0) << c.count << r.err.toStdString();
        EXPECT_EQ(json(r)[s("found")].toArray().size(), c.days) << c.count;
    }
}

// --all asks for days with any critical rhythm, so each found day has a criticalCount above zero.
// The second run limits the search to two rhythms in and-mode, and 'Physical' shows that rhythm
// names are matched without regard to case.
TEST_F(CliForecast, CriticalChoices) {
    const CliResult all =
        run(person() + QStringList{s("--kind"), s("critical"), s("--all"), s("--json")});
    ASSERT_EQ(all.exitCode, 0);
    for (const QJsonValue& v : json(all)[s("found")].toArray())
        EXPECT_GT(v.toObject()[s("criticalCount")].toInt(), 0);

    const CliResult both =
        run(person() + QStringList{s("--kind"), s("critical"), s("--use"), s("Physical,emotional"),
                                   s("--mode"), s("and"), s("--count"), s("4"), s("--json")});
    ASSERT_EQ(both.exitCode, 0) << both.err.toStdString();
    const QJsonArray found = json(both)[s("found")].toArray();
    ASSERT_EQ(found.size(), 4);
    for (const QJsonValue& v : found) {
        const QJsonArray critical = v.toObject()[s("critical")].toArray();
        // Indexes 0 and 1 are the physical and emotional flags, the two named in --use.
        EXPECT_TRUE(critical[0].toBool() && critical[1].toBool());
    }
}

// The --overall threshold is written with a percent sign. For rainy days every found day's overall
// value is below it, while the sunny report text reads "75% or higher".
TEST_F(CliForecast, RainyOverallAndStresses) {
    const CliResult rainy =
        run(person() + QStringList{s("--kind"), s("rainy"), s("--overall"), s("50%"), s("--json")});
    ASSERT_EQ(rainy.exitCode, 0) << rainy.err.toStdString();
    for (const QJsonValue& v : json(rainy)[s("found")].toArray())
        EXPECT_LT(v.toObject()[s("overall")].toInt(), 50);

    // The women stress preset is checked as intellectual at 90 or above and emotional below 10.
    const CliResult women = run(
        person() + QStringList{s("--kind"), s("stresses"), s("--stress"), s("women"), s("--json")});
    ASSERT_EQ(women.exitCode, 0);
    for (const QJsonValue& v : json(women)[s("found")].toArray()) {
        EXPECT_GE(v.toObject()[s("intellectual")].toInt(), 90);
        EXPECT_LT(v.toObject()[s("emotional")].toInt(), 10);
    }
}

// Without --json the output is a readable table: a heading with name and birth, a line describing
// the query, the date range, then one row per found day. With --count 2 the rows are the first two
// critical days, and the range ends on the day after the second, the same rule checked in
// JsonSunnyAndMode.
TEST_F(CliForecast, ReadableTable) {
    const CliResult r =
        run(person() + QStringList{s("--kind"), s("critical"), s("--count"), s("2")});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains(s("Ann, born 07 Mar 1970")));
    EXPECT_TRUE(r.out.contains(s("Show all critical days")));
    EXPECT_TRUE(r.out.contains(s("From 01 Mar 2007 to 04 Mar 2007")));
    EXPECT_TRUE(r.out.contains(s("02 Mar 2007")));
    EXPECT_TRUE(r.out.contains(s("03 Mar 2007")));
}

// A shell script named xdg-open is put first on PATH, so --open runs it. The script writes its
// first argument into opened.txt, which is then compared with the report path.
TEST_F(CliForecast, ReportFileAndOpening) {
    // A stand-in for the desktop's opener that notes what it was asked to open.
    const QString bin = dir.path(s("bin"));
    QDir().mkpath(bin);
    const QString opened = dir.path(s("opened.txt"));
    {
        QFile opener(bin + s("/xdg-open"));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nprintf '%s' \"$1\" > '" + opened.toUtf8() + "'\n");
        // Without the owner's execute bit the script could not be run, and the opener would count
        // as missing.
        opener.setPermissions(opener.permissions() | QFile::ExeOwner);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Prepending keeps the rest of PATH, so /bin/sh and other tools are still found.
    env.insert(s("PATH"), bin + u':' + env.value(s("PATH")));

    const QString out = dir.path(s("forecast.htm"));
    QStringList args = person();
    // The name now holds a non-ASCII letter and HTML-special characters. The page must carry the
    // letter as a single byte rather than UTF-8, and &, < and > as entities.
    args[3] = s("Zoë & <b>");
    const CliResult r = run(args + QStringList{s("--kind"), s("sunny"), s("--count"), s("2"),
                                               s("--out"), out, s("--open")},
                            env);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // With --out the report goes to the file and nothing is printed.
    EXPECT_TRUE(r.out.isEmpty());
    const QByteArray page = dir.readBytes(out);
    EXPECT_TRUE(page.startsWith("<html><head>"));
    EXPECT_TRUE(page.endsWith("</table></center></body></html>"));
    EXPECT_TRUE(page.contains("Zo\xEB &amp; &lt;b&gt;, 07 Mar 1970"));
    EXPECT_TRUE(page.contains("Show days when overall state is 75% or higher</p>"));
    // Two found days give exactly two rows with these cell attributes.
    EXPECT_EQ(page.count("<tr><td width=\"107\" height=\"22\""), 2);
    // The page is written as a single line with no newline at all.
    EXPECT_FALSE(page.contains('\n'));
    // The note may appear after the program has exited, so the test polls up to 50 times at 100
    // ms, about five seconds.
    for (int i = 0; i < 50 && !QFile::exists(opened); ++i)
        QThread::msleep(100);
    EXPECT_EQ(dir.readBytes(opened), out.toUtf8());

    // A file name that starts with "-" reached the opener as if one of its options.
    QFile::remove(opened);
    // Started by hand rather than through run(), so the working directory can be set and the
    // relative name -x.htm lands in the test folder.
    QProcess dashed;
    // The same registry override that run() adds.
    env.insert(s("CYCLORA_REGISTRY"), dir.path(s("cyclora.reg")));
    dashed.setProcessEnvironment(env);
    dashed.setWorkingDirectory(dir.path());
    dashed.start(cliBinaryPath(), QStringList{s("forecast")} + person() +
                                      QStringList{s("--kind"), s("sunny"), s("--out"),
                                                  s("-x.htm"), s("--open")});
    ASSERT_TRUE(dashed.waitForFinished(60000));
    EXPECT_EQ(dashed.exitCode(), 0) << dashed.readAllStandardError().toStdString();
    EXPECT_TRUE(dir.readBytes(dir.path(s("-x.htm"))).startsWith("<html><head>"));
    for (int i = 0; i < 50 && !QFile::exists(opened); ++i)
        QThread::msleep(100);
    // The opener must receive a ./ prefix, so the leading dash can no longer be read as an option.
    EXPECT_EQ(dir.readBytes(opened), QByteArray("./-x.htm"));
}

// Without a browser to open it, the report stays written and the exit status says it was not
// opened.
TEST_F(CliForecast, ReportThatNoBrowserOpensIsAnError) {
    // An empty folder is the whole PATH, so no opener program can be found.
    const QString bin = dir.path(s("no-opener"));
    QDir().mkpath(bin);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(s("PATH"), bin);
    const QString out = dir.path(s("forecast.htm"));
    const CliResult r = run(person() + QStringList{s("--kind"), s("critical"), s("--count"), s("1"),
                                                   s("--out"), out, s("--open")},
                            env);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(s("could not open"))) << r.err.toStdString();
    EXPECT_TRUE(dir.readBytes(out).startsWith("<html><head>"));
}

// --ics writes the calendar next to the JSON. Lines end in CR LF, there is one VEVENT per found
// day (three here), all-day starts use YYYYMMDD, and DTSTAMP is the fixed start day at midnight
// UTC rather than the current clock.
TEST_F(CliForecast, CalendarFile) {
    const QString ics = dir.path(s("days.ics"));
    const CliResult r = run(person() + QStringList{s("--kind"), s("critical"), s("--count"), s("3"),
                                                   s("--ics"), ics, s("--json")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray calendar = dir.readBytes(ics);
    EXPECT_TRUE(calendar.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_EQ(calendar.count("BEGIN:VEVENT\r\n"), 3);
    EXPECT_TRUE(calendar.contains("DTSTART;VALUE=DATE:20070302\r\n"));
    EXPECT_TRUE(calendar.contains("SUMMARY:Critical day for Ann\r\n"));
    EXPECT_TRUE(calendar.contains("DTSTAMP:20070301T000000Z\r\n"));
}

// Nothing is found from that start day, so the run exits 1 with this exact message and creates
// neither output file.
TEST_F(CliForecast, NothingFoundWritesNothing) {
    const QString out = dir.path(s("forecast.htm"));
    const QString ics = dir.path(s("days.ics"));
    // All four rhythms critical on one day: for this person once in 2048, then not for a century.
    const CliResult r = run({s("--birth"), s("07.03.1970"), s("--from"), s("09.02.2048"),
                             s("--today"), s("01.03.2007"), s("--kind"), s("critical"), s("--use"),
                             s("physical,emotional,intellectual,intuitive"), s("--mode"), s("and"),
                             s("--out"), out, s("--ics"), ics});
    EXPECT_EQ(r.exitCode, 1) << r.out.toStdString();
    EXPECT_EQ(r.err, s("Nothing was found. Please try another options for a query.\n"));
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_FALSE(QFile::exists(ics));
}

// A report path inside folders that do not exist exits 2, and the path appears in the error text.
TEST_F(CliForecast, UnwritableReport) {
    const QString out = dir.path(s("no/such/folder/forecast.htm"));
    const CliResult r = run(person() + QStringList{s("--kind"), s("critical"), s("--out"), out});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(s("Unable to create a file") + out)) << r.err.toStdString();
}

// Each call is added to valid person options and must exit 2 with a message. The calls include an
// unknown kind, a missing kind, three --overall values the kinds reject, --use entries with no
// value, a repeated value or an unknown name, values given for critical, --use together with
// --overall, --mode without --use or with an unknown mode, an unknown or misplaced stress preset,
// --all with stresses, --open without --out, and an impossible date.
TEST_F(CliForecast, BadCallsExitWithTwo) {
    const std::vector<QStringList> calls{
        {s("--kind"), s("windy")},
        {}, // no kind
        {s("--kind"), s("sunny"), s("--overall"), s("60")},
        {s("--kind"), s("rainy"), s("--overall"), s("24")},
        {s("--kind"), s("critical"), s("--overall"), s("50")},
        {s("--kind"), s("sunny"), s("--use"), s("physical")},
        {s("--kind"), s("sunny"), s("--use"), s("physical=75,physical=50")},
        {s("--kind"), s("sunny"), s("--use"), s("wisdom=75")},
        {s("--kind"), s("critical"), s("--use"), s("physical=75")},
        {s("--kind"), s("sunny"), s("--use"), s("physical=75"), s("--overall"), s("50")},
        {s("--kind"), s("sunny"), s("--mode"), s("and")},
        {s("--kind"), s("sunny"), s("--use"), s("physical=75"), s("--mode"), s("xor")},
        {s("--kind"), s("stresses"), s("--stress"), s("children")},
        {s("--kind"), s("sunny"), s("--stress"), s("men")},
        {s("--kind"), s("stresses"), s("--all")},
        {s("--kind"), s("sunny"), s("--open")},
        {s("--kind"), s("sunny"), s("--from"), s("31.02.2007")},
    };
    for (const QStringList& call : calls) {
        const CliResult r = run(person() + call);
        EXPECT_EQ(r.exitCode, 2) << call.join(u' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
    // A kind alone, without --birth or --person, is also a bad call.
    EXPECT_EQ(run({s("--kind"), s("sunny")}).exitCode, 2); // no person
}

// The person comes from the names database through --person and --db instead of --birth. The
// lookup ignores case, and the stored name, ampersand included, is escaped in the report heading.
// In this database a line starting with # begins a group, and each entry is name|date|sex.
TEST_F(CliForecast, PersonFromTheNamesDatabase) {
    const QString db = dir.path(s("db.rec"));
    dir.writeLines(s("db.rec"), {s("#Friends"), s("Ann & Co|07.03.1970|F")});
    const QString out = dir.path(s("forecast.htm"));
    const CliResult r = run({s("--person"), s("ann & co"), s("--db"), db, s("--from"),
                             s("01.03.2007"), s("--today"), s("01.03.2007"), s("--kind"),
                             s("critical"), s("--count"), s("1"), s("--out"), out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(dir.readBytes(out).contains("Ann &amp; Co, 07 Mar 1970"));
}
