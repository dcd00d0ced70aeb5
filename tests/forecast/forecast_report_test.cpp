/*
 * Tests the HTML forecast report. reportPage builds the whole page from a ReportInput holding a
 * name, a birth date, a query and a search outcome, and writeReport streams the same bytes to a
 * device. saveAndOpenReport writes the page to forecast.htm in a folder and hands the path to the
 * shell. Page tests compare exact bytes, so any change to markup, spacing or row shading must be
 * copied into the expected strings. File tests use a temporary folder and fault helpers to check
 * that a failed save opens nothing, keeps an older report and leaves no stray files.
 */
#include "forecast/forecast_report.h"

#include "engine/date.h"
#include "platform/shell.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <functional>

#include "file_faults.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

using namespace cyclora::forecast;
using cyclora::engine::DayRecord;
using cyclora::engine::makeDate;
using cyclora::platform::RecordingShell;

namespace {

QByteArray b(const char* text) { return QByteArray(text); }
QString s(const char* text) { return QString::fromUtf8(text); }

// The report prints one asterisk per critical rhythm, so the count summed here shows as "**" in
// the last column for two flags.
DayRecord record(std::array<int, 5> percents, std::array<bool, 4> critical) {
    DayRecord d;
    d.physical = percents[0];
    d.emotional = percents[1];
    d.intellectual = percents[2];
    d.intuitive = percents[3];
    d.overall = percents[4];
    d.physicalCritical = critical[0];
    d.emotionalCritical = critical[1];
    d.intellectualCritical = critical[2];
    d.intuitiveCritical = critical[3];
    for (bool c : critical)
        d.criticalCount += c;
    return d;
}

// One found day whose Physical and Intellectual rhythms are critical, matching the two ticked
// boxes under AND. The term runs from 1 to 6 March 2007.
ReportInput criticalReport() {
    ReportInput in;
    in.personName = s("Ann");
    in.birth = *makeDate(1970, 3, 7);
    in.query.kind = ForecastKind::Critical;
    in.query.critical.showAll = false;
    in.query.critical.used = {true, false, true, false};
    in.query.critical.mode = SearchMode::And;
    in.outcome.start = *makeDate(2007, 3, 1);
    in.outcome.end = *makeDate(2007, 3, 6);
    in.outcome.found.push_back(
        {*makeDate(2007, 3, 5), record({57, 44, 50, 12, 50}, {true, false, true, false})});
    return in;
}

// The parts of the page between the head and the result rows, for checks of the option lines.
QByteArray informationTable(const ReportInput& in) {
    // The slice runs from the first <table to its closing tag, 8 being the length of </table>. It
    // holds the rows from Report for down to Results shown.
    const QByteArray page = reportPage(in);
    const qsizetype from = page.indexOf("<table");
    return page.mid(from, page.indexOf("</table>", from) + 8 - from);
}

} // namespace

TEST(ForecastReport, WholePageForOneDay) {
    const QByteArray expected = b(
        R"(<html><head><meta http-equiv="Content-Language" content="en-us"><meta http-equiv="Content-Type" content="text/html; charset=windows-1252"><title>Pulsenta: Personal Forecast</title></head><body><center><p><font face="Arial" size="6">Pulsenta</font></p><p><font face="Arial" size="5">&nbsp;Personal Forecast</font></p><p><font face="Arial"><b>)"
        R"(<a href="https://www.wexlo.com/cyclora">www.wexlo.com/cyclora</a>)"
        R"(&nbsp;</b></font></p><p style="margin-top: 5; margin-bottom: 5">&nbsp;</p>)"
        R"(<table border="0" width="700" style="font-family: Arial; font-size: 10pt" cellspacing="0" cellpadding="0"><tr><td width="162" align="right" height="23"><b>Report for:&nbsp;</b></td><td width="534" height="23">)"
        R"(Ann, 07 Mar 1970)"
        R"(</td></tr><tr><td width="162" align="right" height="15"></td><td width="534" height="15"></td></tr>)"
        R"(<tr><td width="162" valign="top" align="right" height="23"><b>Search options:&nbsp;</b></td><td width="534" valign="top" height="23">)"
        R"(<p style="margin-top: 1; margin-bottom: 3">Show days when Physical abilities are unstable</p>)"
        R"(<p style="margin-top: 1; margin-bottom: 3">Show days when Intellectual abilities are unstable</p>)"
        R"(</td></tr><tr><td width="162" valign="top" align="right" height="23"><b>Search mode:&nbsp;</b></td><td width="534" valign="top" height="23"><p style="margin-top: 1; margin-bottom: 3">AND</p>)"
        R"(</td></tr><tr><td width="162" valign="top" align="right" height="23"><b>Report term:&nbsp;</b></td><td width="534" valign="top" height="23"><p style="margin-top: 1; margin-bottom: 3">From 01 Mar 2007 to 06 Mar 2007</td></tr>)"
        R"(<tr><td width="162" valign="top" align="right" height="23"><b>Results shown:&nbsp;</b></td><td width="534" valign="top" height="23"><p style="margin-top: 1; margin-bottom: 3">1</td></tr></table>)"
        R"(<p style="margin-top: 3; margin-bottom: 3">&nbsp;</p><table border="0" width="700" cellspacing="0" cellpadding="0" style="font-family: Arial; font-size: 10pt"><tr><td>&nbsp;<font color="#FF0000">*</font>&nbsp;critical days are marked by red asterisks&nbsp;</td></tr></table><p style="margin-top: 1; margin-bottom: 1">&nbsp;</p>)"
        R"(<table border="0" width="700" cellspacing="0" cellpadding="0" style="font-family: Arial; font-size: 10pt; text-align: Center"><tr>)"
        R"(<td width="107" bgcolor="#999999" height="22"><b><font size="3">Date</font></b></td>)"
        R"(<td width="107" bgcolor="#999999" height="22" colspan="2"><b><font size="3">Physical</font></b></td>)"
        R"(<td width="107" bgcolor="#999999" height="22" colspan="2"><b><font size="3">Emotional</font></b></td>)"
        R"(<td width="107" bgcolor="#999999" height="22" colspan="2"><b><font size="3">Intellectual</font></b></td>)"
        R"(<td width="108" bgcolor="#999999" height="22" colspan="2"><b><font size="3">Intuitive</font></b></td>)"
        R"(<td width="108" bgcolor="#999999" height="22"><b><font size="3">Overall</font></b></td>)"
        R"(<td width="108" bgcolor="#999999" height="22"><b><font size="3">Critical</font></b></td></tr>)"
        R"(<tr><td width="107" height="22">05 Mar 2007</font></td>)"
        R"(<td width="83" align="right" height="22">57%</font></td><td width="24" height="22"><font color="#FF0000">*</font></td>)"
        R"(<td width="83" align="right" height="22">44%</font></td><td width="24" height="22"><font color="#FF0000">&nbsp;</font></td>)"
        R"(<td width="83" align="right" height="22">50%</font></td><td width="24" height="22"><font color="#FF0000">*</font></td>)"
        R"(<td width="83" align="right" height="22">12%</font></td><td width="24" height="22"><font color="#FF0000">&nbsp;</font></td>)"
        R"(<td width="109" height="22">50%</font></td><td width="108" height="22"><font color="#FF0000">**</font></td></tr>)"
        R"(<tr><td height="22" bgcolor="#999999" colspan="11">&nbsp;</td></tr></table></center></body></html>)");
    // The page is compared as std::string so a mismatch prints readably. The buffer check below
    // proves writeReport emits the very same bytes.
    const QByteArray page = reportPage(criticalReport());
    EXPECT_EQ(page.toStdString(), expected.toStdString());

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(writeReport(buffer, criticalReport()));
    EXPECT_EQ(buffer.data(), expected);
}

TEST(ForecastReport, OddRowsAreShadedInEveryCell) {
    ReportInput in = criticalReport();
    // A second and a third row are added. The second row, at index 1, must carry bgcolor on every
    // cell, the third must carry none, and Results shown becomes 3.
    in.outcome.found.push_back({*makeDate(2007, 3, 9), record({1, 2, 3, 4, 5}, {})});
    in.outcome.found.push_back({*makeDate(2007, 3, 12), record({1, 2, 3, 4, 5}, {})});
    const QByteArray page = reportPage(in);
    const qsizetype second = page.indexOf("09 Mar 2007");
    // The row runs from the <tr> before the date to its </tr>, 5 being the length of </tr>.
    const qsizetype rowStart = page.lastIndexOf("<tr>", second);
    const QByteArray shadedRow = page.mid(rowStart, page.indexOf("</tr>", second) + 5 - rowStart);
    EXPECT_EQ(
        shadedRow,
        b(R"(<tr><td width="107" height="22" bgcolor="#E7E7E7">09 Mar 2007</font></td>)"
          R"(<td width="83" align="right" height="22" bgcolor="#E7E7E7">1%</font></td><td width="24" height="22" bgcolor="#E7E7E7"><font color="#FF0000">&nbsp;</font></td>)"
          R"(<td width="83" align="right" height="22" bgcolor="#E7E7E7">2%</font></td><td width="24" height="22" bgcolor="#E7E7E7"><font color="#FF0000">&nbsp;</font></td>)"
          R"(<td width="83" align="right" height="22" bgcolor="#E7E7E7">3%</font></td><td width="24" height="22" bgcolor="#E7E7E7"><font color="#FF0000">&nbsp;</font></td>)"
          R"(<td width="83" align="right" height="22" bgcolor="#E7E7E7">4%</font></td><td width="24" height="22" bgcolor="#E7E7E7"><font color="#FF0000">&nbsp;</font></td>)"
          R"(<td width="109" height="22" bgcolor="#E7E7E7">5%</font></td><td width="108" height="22" bgcolor="#E7E7E7"><font color="#FF0000"></font></td></tr>)"));
    const qsizetype third = page.indexOf("12 Mar 2007");
    // The 32 bytes cover the third row's <tr> and its first cell tag, which have no bgcolor.
    EXPECT_EQ(page.mid(page.lastIndexOf("<tr>", third), 32),
              b(R"(<tr><td width="107" height="22">)"));
    EXPECT_TRUE(page.contains(R"(<p style="margin-top: 1; margin-bottom: 3">3</td></tr></table>)"));
}

TEST(ForecastReport, OptionLinesOfTheShownTab) {
    // lines are the option paragraphs expected in order, and mode is the expected text of the
    // Search mode row.
    struct Case {
        const char* what;
        std::function<void(ForecastQuery&)> set;
        std::vector<const char*> lines;
        const char* mode; // nullptr: no "Search mode" row
    };
    const std::vector<Case> cases{
        {"rainy show-all less than 50%",
         [](ForecastQuery& q) {
             q.kind = ForecastKind::Rainy;
             // Rainy item 1 is printed as less than 50%, the same boundary matches() uses.
             q.rainy.overallItem = 1;
             q.rainy.mode = SearchMode::And; // ignored under show-all
         },
         {"Show days when overall state is less than 50%</p>"},
         nullptr},
        {"sunny show-all 25",
         [](ForecastQuery& q) { q.sunny.overallItem = 2; },
         {"Show days when overall state is 25% or higher</p>"},
         nullptr},
        {"sunny Physical 75 and Intuitive 25 in AND mode",
         [](ForecastQuery& q) {
             // Each ticked rhythm prints its own threshold from its item: Physical item 0 gives
             // 75%, and Intuitive item 2 gives 25%. Unticked Emotional is not printed.
             q.sunny.showAll = false;
             q.sunny.used = {true, false, false, true};
             q.sunny.items = {0, 1, 1, 2};
             q.sunny.mode = SearchMode::And;
         },
         {"Show days when Physical rhythm is 75% or higher</p>",
          "Show days when Intuitive rhythm is 25% or higher</p>"},
         "AND</p>"},
        {"rainy Emotional and Intellectual, OR",
         [](ForecastQuery& q) {
             // The mode keeps its default, which is printed as OR. Rainy items 2 and 0 read as
             // less than 75% and less than 25%.
             q.kind = ForecastKind::Rainy;
             q.rainy.showAll = false;
             q.rainy.used = {false, true, true, false};
             q.rainy.items = {0, 2, 0, 0};
         },
         {"Show days when Emotional rhythm is less than 75%</p>",
          "Show days when Intellectual rhythm is less than 25%</p>"},
         "OR</p>"},
        {"rainy with neither OR nor AND writes AND",
         [](ForecastQuery& q) {
             q.kind = ForecastKind::Rainy;
             q.rainy.showAll = false;
             q.rainy.used = {true, false, false, false};
             // Neither is written as AND on the page, although matches() finds no day in that
             // mode.
             q.rainy.mode = SearchMode::Neither;
         },
         {"Show days when Physical rhythm is less than 25%</p>"},
         "AND</p>"},
        {"critical show-all",
         [](ForecastQuery& q) { q.kind = ForecastKind::Critical; },
         {"Show all critical days</p>"},
         nullptr},
        {"critical Emotional and Intuitive",
         [](ForecastQuery& q) {
             // Critical boxes print no percentage, only which abilities are unstable.
             q.kind = ForecastKind::Critical;
             q.critical.showAll = false;
             q.critical.used = {false, true, false, true};
         },
         {"Show days when Emotional abilities are unstable</p>",
          "Show days when Intuitive abilities are unstable</p>"},
         "OR</p>"},
        {"stresses all",
         [](ForecastQuery& q) { q.kind = ForecastKind::Stresses; },
         {"Show all stressful days</p>"},
         nullptr},
        {"stresses women",
         [](ForecastQuery& q) {
             // The stress lines depend on the stress mode alone, and this tab writes no Search
             // mode row.
             q.kind = ForecastKind::Stresses;
             q.stress = StressMode::Women;
             q.sunny.showAll = false; // other tabs do not matter
         },
         {"Show days, stressful for women only (High intellect, Low emotions)</p>"},
         nullptr},
        {"stresses men",
         [](ForecastQuery& q) {
             q.kind = ForecastKind::Stresses;
             q.stress = StressMode::Men;
         },
         {"Show days, stressful for men only (Low Intellect, High emotions)</p>"},
         nullptr},
    };
    // Expected text runs from the Search options label, through the option paragraphs and the
    // optional mode row, to the start of the Report term row. Any line added or dropped in between
    // therefore fails the check.
    const QByteArray optionsLabel =
        R"(<b>Search options:&nbsp;</b></td><td width="534" valign="top" height="23">)";
    const QByteArray modeLabel =
        R"(</td></tr><tr><td width="162" valign="top" align="right" height="23"><b>Search mode:&nbsp;</b></td><td width="534" valign="top" height="23"><p style="margin-top: 1; margin-bottom: 3">)";
    const QByteArray termRow =
        R"(</td></tr><tr><td width="162" valign="top" align="right" height="23"><b>Report term:)";
    for (const Case& c : cases) {
        // Starting from a default query means only what each case sets differs. The name, dates
        // and found day stay those of the sample.
        ReportInput in = criticalReport();
        in.query = ForecastQuery();
        c.set(in.query);
        QByteArray expected = optionsLabel;
        for (const char* line : c.lines)
            expected += R"(<p style="margin-top: 1; margin-bottom: 3">)" + b(line);
        if (c.mode)
            expected += modeLabel + b(c.mode);
        expected += termRow;
        EXPECT_TRUE(informationTable(in).contains(expected)) << c.what << "\n"
                                                             << informationTable(in).toStdString();
    }
}

// The name goes into the page escaped, in the page's own character set: markup in a name from a
// shared names database is shown, never run.
TEST(ForecastReport, PersonNameIsShownAsTyped) {
    ReportInput in = criticalReport();
    // Characters the page's character set holds are written as single bytes, while 日 is not in it
    // and becomes the decimal reference &#26085;. The ampersand, quotes and angle brackets become
    // entities.
    in.personName = s("Zoë & \"Bob\" <script>alert(1)</script> 5€ 日");
    const QByteArray table = informationTable(in);
    EXPECT_TRUE(
        table.contains(b("Zo\xEB &amp; &quot;Bob&quot; &lt;script&gt;alert(1)&lt;/script&gt; 5\x80 "
                         "&#26085;, 07 Mar 1970")))
        << table.toStdString();
}

// Control characters from a names database (an escape sequence, a NUL, C1 controls) reached the
// page raw; no HTML page may hold them, raw or as character references.
TEST(ForecastReport, ControlCharactersInANameBecomeBlanks) {
    ReportInput in = criticalReport();
    // The name holds a NUL, an escape, DEL, two C1 controls and a tab. Each becomes one space,
    // which gives the single blanks around the first n and the four blanks before B.
    static constexpr char16_t name[] = u"A\u0000n\u001b[31mn\u007f\u0085\u009b\tB";
    // The explicit size keeps the embedded NUL and drops only the terminating zero.
    in.personName = QStringView(name, std::size(name) - 1).toString();
    const QByteArray page = reportPage(in);
    for (const char c : page) {
        const auto byte = static_cast<unsigned char>(c);
        // Below 0x20 only CR and LF are tolerated; every other control byte and DEL must be gone
        // from the page.
        EXPECT_FALSE(byte < 0x20 && byte != '\r' && byte != '\n') << int(byte);
        EXPECT_NE(byte, 0x7f);
    }
    EXPECT_TRUE(page.contains("A n [31mn    B, 07 Mar 1970")) << page.toStdString();
    EXPECT_FALSE(page.contains("&#1")) << "no references to controls either";
}

class ForecastReportFile : public ::testing::Test {
protected:
    cyclora::testing::TempFolder dir;
    RecordingShell shell;
};

TEST_F(ForecastReportFile, ReplacesAnOlderReportAndOpensIt) {
    const QString path = reportFilePath(dir.path());
    // reportFilePath appends /forecast.htm to the folder it is given.
    EXPECT_EQ(path, dir.path() + s("/forecast.htm"));
    // The older file is far longer than the report, so a save that overwrote only the file's start
    // would leave a tail and fail the comparison.
    dir.writeBytes(path, QByteArray(100000, 'x'));
    ASSERT_TRUE(saveAndOpenReport(path, criticalReport(), shell));
    EXPECT_EQ(dir.readBytes(path), reportPage(criticalReport()));
    EXPECT_EQ(shell.opened, QStringList{path});
}

TEST_F(ForecastReportFile, UnwritableFolderIsReportedAndNothingOpened) {
    // The folder does not exist, so the file cannot be created.
    const QString path = reportFilePath(dir.path(s("missing/folder")));
    EXPECT_FALSE(saveAndOpenReport(path, criticalReport(), shell));
    // The message is the fixed text with the path appended directly, with no separator.
    EXPECT_EQ(unableToCreateMessage(path), s("Unable to create a file") + path);
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(ForecastReportFile, LeftoversOfKilledWritesGoAtTheNextStart) {
    const QString path = reportFilePath(dir.path());
    dir.writeBytes(path, "report");
    // A temporary-named sibling of the report, marked by the fault helper as left by an earlier
    // run.
    dir.writeBytes(s("forecast.htm.0123abcd.tmp"), "half");
    ASSERT_TRUE(faults::leftByAnEarlierRun(dir.path("forecast.htm.0123abcd.tmp")));
    // Only the leftover is removed; the finished report next to it stays.
    removeStaleReportFiles(dir.path());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{s("forecast.htm")});
}

// The report on a full disk was left at 0 bytes or cut at 4,096 bytes, and counted as written.
TEST_F(ForecastReportFile, AFullDiskIsReportedAndTheOlderReportStays) {
    // The older report is written before fill(), and every check runs after lift(), so only the
    // save happens while the folder is full.
    faults::FullFolder full;
    const QString path = reportFilePath(full.path());
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older report");
    }
    full.fill();
    const bool saved = saveAndOpenReport(path, criticalReport(), shell).ok();
    full.lift();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(shell.opened.isEmpty());
    EXPECT_EQ(faults::contents(path), QByteArray("older report"));
    // strayFiles lists any file besides forecast.htm, such as a temporary left behind by the
    // failed save.
    EXPECT_EQ(faults::strayFiles(full.path(), {s("forecast.htm")}), QStringList());
}
