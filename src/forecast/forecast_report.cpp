/*
 * Builds the HTML forecast page from a ReportInput by joining fixed fragments in order. The
 * fragments are the heading, the information table, the legend, the result table head, one row per
 * found day, and the closing. The finished page is encoded as windows-1252, matching the charset
 * its meta tag declares. reportOptionLines and reportSearchMode put the query into words for the
 * information table. saveReport writes the page through platform::writeFile, and saveAndOpenReport
 * asks the shell to open it only after a successful write.
 */
#include "forecast/forecast_report.h"

#include "engine/date_text.h"
#include "forecast/windows1252.h"
#include "platform/file_writer.h"
#include "platform/message_service.h"
#include "platform/shell.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>

#include <array>
#include <optional>

namespace cyclora::forecast {

namespace {

using engine::Date;
using engine::DayRecord;

QString l1(const char* text) { return QString::fromLatin1(text); }

QString longDate(Date date) { return QString::fromStdString(engine::formatDateLong(date)); }

QString headPiece() {
    // The link text is the address from the character after the first "://" onward, so it shows
    // without its scheme.
    const QString shownAddress = makerWebAddress.mid(makerWebAddress.indexOf(u"://") + 3);
    return l1(R"(<html><head><meta http-equiv="Content-Language" content="en-us">)"
              R"(<meta http-equiv="Content-Type" content="text/html; charset=windows-1252">)"
              R"(<title>Pulsenta: Personal Forecast</title></head><body><center><p>)"
              R"(<font face="Arial" size="6">Pulsenta</font></p><p><font face="Arial" size="5">)"
              R"(&nbsp;Personal Forecast</font></p><p><font face="Arial"><b>)") +
           l1(R"(<a href=")") + makerWebAddress + l1(R"(">)") + shownAddress + l1("</a>") +
           l1(R"(&nbsp;</b></font></p><p style="margin-top: 5; margin-bottom: 5">&nbsp;</p>)");
}

// Fragments of the information table.
const char* const tableStart =
    R"(<table border="0" width="700" style="font-family: Arial; font-size: 10pt" cellspacing="0")"
    R"( cellpadding="0"><tr><td width="162" align="right" height="23"><b>Report for:&nbsp;</b>)"
    R"(</td><td width="534" height="23">)";
// Closes the name cell and its row, then adds an empty spacer row. The fragments only form valid
// rows in the order informationPiece joins them.
const char* const spacer = R"(</td></tr><tr><td width="162" align="right" height="15"></td>)"
                           R"(<td width="534" height="15"></td></tr>)";
const char* const labelStart = R"(<tr><td width="162" valign="top" align="right" height="23"><b>)";
// Closes the bold label cell and opens the value cell; each value row is later closed by rowEnd.
const char* const labelEnd = R"(:&nbsp;</b></td><td width="534" valign="top" height="23">)";
const char* const lineStart = R"(<p style="margin-top: 1; margin-bottom: 3">)";
const char* const rowEnd = "</td></tr>";
const char* const tableEnd = "</table>";

// Same order as slotRhythm, so slotNames[slot] names the rhythm that slot tests.
const std::array<const char*, rhythmSlots> slotNames{"Physical", "Emotional", "Intellectual",
                                                     "Intuitive"};

// The overall line of show-all, then one line per rhythm that takes part.
template <typename Condition>
QStringList thresholdLines(const ThresholdTab& tab, Condition condition) {
    // Lists whatever the tab holds, with the overall line first and then the rhythms in slot
    // order. A tab with both show-all and rhythm boxes set lists both.
    QStringList lines;
    const auto line = [&](const QString& subject, int item) {
        lines << l1("Show days when ") + subject + condition(item);
    };
    if (tab.showAll)
        line(l1("overall state"), tab.overallItem);
    for (int slot = 0; slot < rhythmSlots; ++slot) {
        if (tab.used[slot])
            line(l1(slotNames[slot]) + l1(" rhythm"), tab.items[slot]);
    }
    return lines;
}

QStringList sunnyLines(const ThresholdTab& tab) {
    return thresholdLines(tab, [](int item) {
        // Item 2 gives " is 25% or higher".
        return l1(" is ") + QString::number(sunnyMinimum(item)) + l1("% or higher");
    });
}

QStringList rainyLines(const ThresholdTab& tab) {
    return thresholdLines(tab, [](int item) {
        // Shows the number from the item's text, one above the tested maximum: item 0 tests at or
        // below 24 and reads "less than 25%".
        return l1(" is less than ") + QString::number(rainyShownPercent(item)) + u'%';
    });
}

QStringList criticalLines(const CriticalTab& tab) {
    QStringList lines;
    if (tab.showAll)
        lines << l1("Show all critical days");
    for (int slot = 0; slot < rhythmSlots; ++slot) {
        if (tab.used[slot])
            lines << l1("Show days when ") + l1(slotNames[slot]) + l1(" abilities are unstable");
    }
    return lines;
}

// Men, and any value outside the listed enumerators, fall through to the men line.
QString stressLine(StressMode mode) {
    switch (mode) {
    case StressMode::All: return l1("Show all stressful days");
    case StressMode::Women:
        return l1("Show days, stressful for women only (High intellect, Low emotions)");
    case StressMode::Men: break;
    }
    return l1("Show days, stressful for men only (Low Intellect, High emotions)");
}

} // namespace

QStringList reportOptionLines(const ForecastQuery& query) {
    switch (query.kind) {
    case ForecastKind::Sunny: return sunnyLines(query.sunny);
    case ForecastKind::Rainy: return rainyLines(query.rainy);
    case ForecastKind::Critical: return criticalLines(query.critical);
    case ForecastKind::Stresses: break;
    }
    // The Stresses tab gives exactly one line.
    return {stressLine(query.stress)};
}

// nullopt when show-all is ticked, because the OR/AND pair plays no part then, and for Stresses.
std::optional<SearchMode> reportSearchMode(const ForecastQuery& query) {
    switch (query.kind) {
    case ForecastKind::Sunny:
        return query.sunny.showAll ? std::nullopt : std::optional(query.sunny.mode);
    case ForecastKind::Rainy:
        return query.rainy.showAll ? std::nullopt : std::optional(query.rainy.mode);
    case ForecastKind::Critical:
        return query.critical.showAll ? std::nullopt : std::optional(query.critical.mode);
    case ForecastKind::Stresses: break;
    }
    return std::nullopt;
}

namespace {

// A name as the page shows it: markup escaped, and control characters (which no HTML page may
// hold, raw or as references) shown as blanks.
QString pageText(const QString& text) {
    // Control characters become blanks rather than being removed, so the name keeps its length.
    // toHtmlEscaped then escapes the markup characters.
    QString shown = text;
    for (QChar& c : shown) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return shown.toHtmlEscaped();
}

QString informationPiece(const ReportInput& input) {
    // The person's name is the only free text placed on the page, and it is always passed through
    // pageText.
    QString piece = l1(tableStart) + pageText(input.personName) + l1(", ") +
                    longDate(input.birth) + l1(spacer);
    piece += l1(labelStart) + l1("Search options") + l1(labelEnd);
    for (const QString& line : reportOptionLines(input.query))
        piece += l1(lineStart) + line + l1("</p>");
    // This row exists only when reportSearchMode has a value. Its leading rowEnd closes the
    // options row before the mode row opens.
    if (const auto mode = reportSearchMode(input.query)) {
        piece += l1(rowEnd) + l1(labelStart) + l1("Search mode") + l1(labelEnd) + l1(lineStart) +
                 (*mode == SearchMode::Or ? l1("OR</p>") : l1("AND</p>"));
    }
    // One row is open here in either case, the options row or the mode row, and the leading rowEnd
    // closes it.
    piece += l1(rowEnd) + l1(labelStart) + l1("Report term") + l1(labelEnd) + l1(lineStart) +
             l1("From ") + longDate(input.outcome.start) + l1(" to ") +
             longDate(input.outcome.end) + l1(rowEnd);
    // Equals the number of result rows listed below.
    piece += l1(labelStart) + l1("Results shown") + l1(labelEnd) + l1(lineStart) +
             QString::number(input.outcome.found.size()) + l1(rowEnd) + l1(tableEnd);
    return piece;
}

QString legendPiece() {
    return l1(
        R"(<p style="margin-top: 3; margin-bottom: 3">&nbsp;</p><table border="0" width="700")"
        R"( cellspacing="0" cellpadding="0" style="font-family: Arial; font-size: 10pt"><tr>)"
        R"(<td>&nbsp;<font color="#FF0000">*</font>&nbsp;critical days are marked by red)"
        R"( asterisks&nbsp;</td></tr></table><p style="margin-top: 1; margin-bottom: 1">)"
        R"(&nbsp;</p>)");
}

QString resultHeadPiece() {
    struct HeaderCell {
        const char* caption;
        int width;
        bool spansTwo;
    };
    // Each rhythm heading spans two body cells, one for the percent and one for the red mark. A
    // body row therefore has 1 + 4×2 + 1 + 1 = 11 cells, which the closing row's colspan matches.
    constexpr std::array<HeaderCell, 7> cells{{{"Date", 107, false},
                                               {"Physical", 107, true},
                                               {"Emotional", 107, true},
                                               {"Intellectual", 107, true},
                                               {"Intuitive", 108, true},
                                               {"Overall", 108, false},
                                               {"Critical", 108, false}}};
    QString piece = l1(R"(<table border="0" width="700" cellspacing="0" cellpadding="0")"
                       R"( style="font-family: Arial; font-size: 10pt; text-align: Center"><tr>)");
    for (const HeaderCell& cell : cells) {
        piece += l1(R"(<td width=")") + QString::number(cell.width) +
                 l1(R"(" bgcolor="#999999" height="22")") +
                 (cell.spansTwo ? l1(R"( colspan="2")") : QString()) +
                 l1(R"(><b><font size="3">)") + l1(cell.caption) + l1("</font></b></td>");
    }
    return piece + l1("</tr>");
}

// reportPage passes true for odd indexes, so the second, fourth and later rows are shaded grey.
QString resultRow(const ForecastHit& hit, bool shaded) {
    const QString shade = shaded ? l1(R"( bgcolor="#E7E7E7")") : QString();
    const DayRecord& day = hit.record;
    QString row = l1(R"(<tr><td width="107" height="22")") + shade + l1(">") + longDate(hit.date) +
                  l1("</font></td>");
    for (int slot = 0; slot < rhythmSlots; ++slot) {
        const engine::Rhythm rhythm = slotRhythm(slot);
        row += l1(R"(<td width="83" align="right" height="22")") + shade + l1(">") +
               QString::number(day.percent(rhythm)) + l1("%</font></td>");
        // A non-breaking space fills the cell when the rhythm is not critical, so the cell keeps
        // its height.
        row += l1(R"(<td width="24" height="22")") + shade + l1(R"(><font color="#FF0000">)") +
               (day.critical(rhythm) ? l1("*") : l1("&nbsp;")) + l1("</font></td>");
    }
    row += l1(R"(<td width="109" height="22")") + shade + l1(">") + QString::number(day.overall) +
           l1("%</font></td>");
    // One asterisk per critical rhythm; qMax turns a negative count into zero asterisks.
    row += l1(R"(<td width="108" height="22")") + shade + l1(R"(><font color="#FF0000">)") +
           QString(qMax(0, day.criticalCount), u'*') + l1("</font></td>") + l1("</tr>");
    return row;
}

QString closingPiece() {
    return l1(R"(<tr><td height="22" bgcolor="#999999" colspan="11">&nbsp;</td></tr></table>)"
              R"(</center></body></html>)");
}

} // namespace

QByteArray reportPage(const ReportInput& input) {
    QString page = headPiece() + informationPiece(input) + legendPiece() + resultHeadPiece();
    for (std::size_t i = 0; i < input.outcome.found.size(); ++i)
        page += resultRow(input.outcome.found[i], i % 2 == 1);
    page += closingPiece();
    return toWindows1252(page);
}

bool writeReport(QIODevice& device, const ReportInput& input) {
    const QByteArray page = reportPage(input);
    // A short write counts as failure, as does -1, which QIODevice::write returns on error.
    return device.write(page) == page.size();
}

QString reportFilePath(const QString& programFolder) {
    // The file name is fixed, so each run replaces the previous report in the same folder.
    return QDir(programFolder).filePath(reportFileName);
}

void removeStaleReportFiles(const QString& programFolder) {
    platform::removeStaleTemporaryFiles(reportFilePath(programFolder),
                                        platform::processStartTime());
}

QString unableToCreateMessage(const QString& path) {
    // The path is made absolute and given the platform's separators, for example backslashes on
    // Windows.
    return QStringLiteral("Unable to create a file") +
           QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

platform::WriteResult saveReport(const QString& path, const ReportInput& input) {
    // The older report stays whole if anything fails.
    return platform::writeFile(path, reportPage(input));
}

platform::WriteResult saveAndOpenReport(const QString& path, const ReportInput& input,
                                        platform::Shell& shell) {
    platform::WriteResult written = saveReport(path, input);
    // The page is opened only after a successful write, and the result of opening it is not
    // checked.
    if (written)
        shell.open(path);
    return written;
}

} // namespace cyclora::forecast
