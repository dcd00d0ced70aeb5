// cyclora-cli forecast: the forecast search, as a table, JSON, the HTML report or a calendar.
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/standard_output.h"
#include "engine/date_text.h"
#include "forecast/forecast_calendar.h"
#include "forecast/forecast_go.h"
#include "forecast/forecast_options.h"
#include "forecast/forecast_report.h"
#include "forecast/forecast_search.h"
#include "platform/file_writer.h"
#include "platform/message_service.h"
#include "platform/qt_dates.h"
#include "platform/shell.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimeZone>

namespace cyclora::cli {

namespace {

using engine::Date;
using namespace forecast;

// The desktop's opener, without needing a GUI library in the command line.
class XdgOpenShell final : public platform::Shell {
public:
    // Starts xdg-open detached without waiting for it, so true means only that the process
    // started, not that a page appeared. A failure is reported with the path as given, not with
    // the "./" form passed to xdg-open.
    bool open(const QString& pathOrUrl) override {
        // A file named "-x.htm" would read as an option of xdg-open's.
        const QString argument =
            pathOrUrl.startsWith(u'-') ? QStringLiteral("./") + pathOrUrl : pathOrUrl;
        if (QProcess::startDetached(QStringLiteral("xdg-open"), {argument}))
            return true;
        writeError({"cyclora-cli: could not open ", pathOrUrl.toStdString(), " in the browser\n"});
        return false;
    }
};

// Converts through QString::fromStdString, which reads the bytes as UTF-8.
QString q(const std::string& text) { return QString::fromStdString(text); }

// A missing --kind is a UsageError, so main adds the command's usage to the message; an unknown
// word is a CliError, which prints the message alone. Matching is exact and case-sensitive, so
// "Sunny" is refused.
ForecastKind parseKind(const std::optional<std::string>& text) {
    if (!text)
        throw UsageError("--kind sunny|rainy|critical|stresses is required");
    if (*text == "sunny")
        return ForecastKind::Sunny;
    if (*text == "rainy")
        return ForecastKind::Rainy;
    if (*text == "critical")
        return ForecastKind::Critical;
    if (*text == "stresses")
        return ForecastKind::Stresses;
    throw CliError("'" + *text + "' is not a kind: sunny, rainy, critical or stresses");
}

// The list item whose text shows the percent: sunny 75, 50, 25; rainy 25, 50, 75.
int thresholdItem(ForecastKind kind, const std::string& text) {
    // One trailing '%' is dropped and the rest is compared as text with the percent each item
    // shows, so "50" and "50%" match while "050" or " 50" do not. For example, rainy "75%" becomes
    // "75" and returns the item whose rainyShownPercent is 75.
    std::string digits = text;
    if (!digits.empty() && digits.back() == '%')
        digits.pop_back();
    // Only sunny and rainy reach this loop: --overall is refused for the other kinds, and a
    // critical --use entry with a percent is refused before thresholdItem is called.
    for (int item = 0; item < listItems; ++item) {
        const int shown =
            kind == ForecastKind::Sunny ? sunnyMinimum(item) : rainyShownPercent(item);
        if (digits == std::to_string(shown))
            return item;
    }
    throw CliError("'" + text + "' is not one of " +
                   std::string(kind == ForecastKind::Sunny ? "75, 50, 25" : "25, 50, 75"));
}

// The name is trimmed and compared with each slot's rhythm name case-insensitively, so " Physical"
// finds the physical slot. The slot index is returned because the options are set per slot.
int rhythmSlot(const std::string& name) {
    const QString wanted = q(name).trimmed();
    for (int slot = 0; slot < rhythmSlots; ++slot) {
        const auto rhythmName = engine::rhythmName(slotRhythm(slot));
        if (wanted.compare(
                QLatin1String(rhythmName.data(), static_cast<qsizetype>(rhythmName.size())),
                Qt::CaseInsensitive) == 0)
            return slot;
    }
    throw CliError("'" + name +
                   "' is not a rhythm: physical, emotional, intellectual or intuitive");
}

// --use physical=75,intuitive=25 (sunny, rainy) or --use physical,emotional (critical).
void applyUse(ForecastOptions& options, ForecastKind kind, const std::string& list) {
    // The split keeps empty parts, so "physical," gives an empty second entry, which rhythmSlot
    // refuses as not a rhythm.
    const QStringList entries = q(list).split(u',');
    std::set<int> seen;
    for (const QString& entry : entries) {
        // Only the first '=' separates name from percent; the rest, including any further '=',
        // goes to thresholdItem as the percent text.
        const qsizetype equals = entry.indexOf(u'=');
        const std::string name = (equals < 0 ? entry : entry.left(equals)).toStdString();
        const int slot = rhythmSlot(name);
        // Repeats are caught by slot, not by text, so "physical,PHYSICAL" is refused. The message
        // shows the second entry's name as written.
        if (!seen.insert(slot).second)
            throw CliError("--use names " + name + " twice");
        // Critical entries take names only. Sunny and rainy entries each need a percent, and the
        // message suggests 75 or 25 as a sample value.
        if (kind == ForecastKind::Critical) {
            if (equals >= 0)
                throw CliError(
                    "--use for critical days takes rhythm names only, as physical,emotional");
        } else if (equals < 0) {
            throw CliError("--use needs a percent for " + name + ", as " + name + "=" +
                           (kind == ForecastKind::Sunny ? "75" : "25"));
        }
        // The slot is marked used on every pass; the item is set only for entries with a percent,
        // which leaves critical entries with the flag alone.
        options.setRhythmUsed(kind, slot, true);
        if (equals >= 0)
            options.setRhythmItem(kind, slot,
                                  thresholdItem(kind, entry.mid(equals + 1).toStdString()));
    }
}

// Every check on how the options combine runs before any setter, so a refused mix throws before
// options are filled. For example, --kind stresses --stress women passes, while --kind sunny
// --stress women throws "--stress is for stresses".
ForecastOptions optionsFromArgs(const CliArgs& args, ForecastKind kind) {
    ForecastOptions options;
    const auto overall = args.value("--overall");
    const auto use = args.value("--use");
    const auto mode = args.value("--mode");
    const auto stress = args.value("--stress");
    const bool threshold = kind == ForecastKind::Sunny || kind == ForecastKind::Rainy;

    if (overall && !threshold)
        throw CliError("--overall is for sunny and rainy days");
    if (args.flag("--all") && kind == ForecastKind::Stresses)
        throw CliError("--all is for sunny, rainy and critical days");
    if (use && kind == ForecastKind::Stresses)
        throw CliError("--use is for sunny, rainy and critical days");
    // --use is exclusive with both --overall and --all, and --mode is accepted only together with
    // --use.
    if (use && (overall || args.flag("--all")))
        throw CliError("--use cannot go with --overall or --all");
    if (mode && !use)
        throw CliError("--mode goes with --use");
    if (stress && kind != ForecastKind::Stresses)
        throw CliError("--stress is for stresses");

    if (overall)
        options.setOverallItem(kind, thresholdItem(kind, *overall));
    if (use)
        applyUse(options, kind, *use);
    if (mode) {
        if (*mode == "or")
            options.setMode(kind, SearchMode::Or);
        else if (*mode == "and")
            options.setMode(kind, SearchMode::And);
        else
            throw CliError("'" + *mode + "' is not a mode: or, and");
    }
    if (stress) {
        if (*stress == "all")
            options.setStress(StressMode::All);
        else if (*stress == "women")
            options.setStress(StressMode::Women);
        else if (*stress == "men")
            options.setStress(StressMode::Men);
        else
            throw CliError("'" + *stress + "' is not a stress mode: all, women, men");
    }
    // The day count is passed on as text, unchecked here, for ForecastOptions to take through
    // setDayCountText.
    if (const auto count = args.value("--count"))
        options.setDayCountText(q(*count));
    return options;
}

QString numeric(Date date) { return q(engine::formatDateNumeric(date)); }
std::string longDate(Date date) { return engine::formatDateLong(date); }

// Prints one compact JSON line: the searched range as numeric and ISO dates, then each found day
// with its four rhythm percents, its overall percent, its critical flags and their count.
void printJson(const ForecastOutcome& outcome) {
    QJsonArray found;
    for (const ForecastHit& hit : outcome.found) {
        const engine::DayRecord& d = hit.record;
        QJsonObject o;
        o[QStringLiteral("date")] = numeric(hit.date);
        o[QStringLiteral("dateIso")] = q(formatDateIso(hit.date));
        o[QStringLiteral("physical")] = d.physical;
        o[QStringLiteral("emotional")] = d.emotional;
        o[QStringLiteral("intellectual")] = d.intellectual;
        o[QStringLiteral("intuitive")] = d.intuitive;
        o[QStringLiteral("overall")] = d.overall;
        // The flags are in a fixed order (physical, emotional, intellectual, intuitive), and JSON
        // readers index them by position.
        o[QStringLiteral("critical")] = QJsonArray{d.physicalCritical, d.emotionalCritical,
                                                   d.intellectualCritical, d.intuitiveCritical};
        o[QStringLiteral("criticalCount")] = d.criticalCount;
        found.append(o);
    }
    QJsonObject root;
    root[QStringLiteral("start")] = numeric(outcome.start);
    root[QStringLiteral("end")] = numeric(outcome.end);
    root[QStringLiteral("startIso")] = q(formatDateIso(outcome.start));
    root[QStringLiteral("endIso")] = q(formatDateIso(outcome.end));
    root[QStringLiteral("found")] = found;
    writeOut({QJsonDocument(root).toJson(QJsonDocument::Compact).toStdString(), "\n"});
}

// An empty person name prints as "a person". The search mode line appears only when the query has
// a mode, and the day count uses "day" for exactly one hit.
void printTable(const ReportInput& report) {
    const ForecastOutcome& outcome = report.outcome;
    writeOut(
        {"Personal forecast for ",
         report.personName.isEmpty() ? std::string("a person") : report.personName.toStdString(),
         ", born ", longDate(report.birth), "\n"});
    for (const QString& line : reportOptionLines(report.query))
        writeOut({"  ", line.toStdString(), "\n"});
    if (const auto mode = reportSearchMode(report.query))
        writeOut({"  Search mode: ", *mode == SearchMode::Or ? "OR" : "AND", "\n"});
    writeOut({"From ", longDate(outcome.start), " to ", longDate(outcome.end), ", ",
              std::to_string(outcome.found.size()), outcome.found.size() == 1 ? " day" : " days",
              " found\n\n"});
    // Each header name is right-aligned to its column width. Each cell right-aligns the number and
    // '%' in width - 2 and follows it with " *" or two blanks. For example, a critical physical
    // 63% in width 10 gives "     63% *". The cells below repeat these widths as literals, so both
    // places must change together.
    static constexpr std::size_t widths[] = {10, 11, 14, 11};
    std::string header = leftAligned("Date", 13);
    // widths holds four entries, indexed by each rhythm's position in engine::primaryRhythms.
    for (std::size_t i = 0; i < engine::primaryRhythms.size(); ++i)
        header.append(rightAligned(engine::rhythmName(engine::primaryRhythms[i]), widths[i]));
    writeOut({header, rightAligned("Overall", 9), "  Critical\n"});
    const auto cell = [](std::size_t width, int percent, bool critical) {
        return rightAligned(std::to_string(percent) + "%", width - 2) + (critical ? " *" : "  ");
    };
    for (const ForecastHit& hit : outcome.found) {
        const engine::DayRecord& d = hit.record;
        // The row ends with two blanks and one star per critical rhythm, or with nothing when no
        // rhythm is critical.
        const std::string stars =
            d.criticalCount > 0 ? "  " + std::string(static_cast<std::size_t>(d.criticalCount), '*')
                                : std::string();
        writeOut({leftAligned(longDate(hit.date), 13), cell(10, d.physical, d.physicalCritical),
                  cell(11, d.emotional, d.emotionalCritical),
                  cell(14, d.intellectual, d.intellectualCritical),
                  cell(11, d.intuitive, d.intuitiveCritical),
                  rightAligned(std::to_string(d.overall) + "%", 7), stars, "\n"});
    }
    writeOut({"(* critical day)\n"});
}

QByteArray calendarFile(const ReportInput& report, const QDateTime& stamp,
                        std::optional<int> alarmMinutes) {
    // Passes the stamp and the alarm through unchanged, along with the person, the kind and the
    // found days.
    return forecastCalendar({report.personName, report.birth, report.query.kind,
                             report.outcome.found, stamp, alarmMinutes});
}

// --alarm MINUTES: whole minutes from 0 to a week, and only with --ics.
std::optional<int> alarmFromArgs(const CliArgs& args) {
    // When --alarm is absent, nothing else is checked. When it is given, --ics must be given too,
    // even as "-".
    const auto text = args.value("--alarm");
    if (!text)
        return std::nullopt;
    if (!args.value("--ics"))
        throw UsageError("--alarm goes with --ics");
    // Only digits pass, so an empty value, signs and blanks are refused before toInt runs. toInt
    // then sets ok to false on overflow, as with "99999999999". Zero is allowed.
    bool ok = !text->empty() && text->find_first_not_of("0123456789") == std::string::npos;
    const int minutes = ok ? q(*text).toInt(&ok) : 0;
    if (!ok || minutes > maxAlarmMinutes)
        throw CliError("'" + *text + "' is not a number of minutes from 0 to " +
                       std::to_string(maxAlarmMinutes));
    return minutes;
}

// The report and the calendar are written as one set: a failure on either leaves both as they
// were.
void writeOutputs(const CliArgs& args, const ReportInput& report, const QDateTime& stamp,
                  std::optional<int> alarmMinutes) {
    // The report goes into the list first, so failedIndex 0 means the --out file failed. That is
    // the one case where the message names the full native path.
    std::vector<platform::FileContent> files;
    const auto out = args.value("--out");
    if (out)
        files.push_back({q(*out), reportPage(report)});
    if (const auto ics = args.value("--ics"))
        files.push_back({q(*ics), calendarFile(report, stamp, alarmMinutes)});
    // What killed runs left: a set stopped between its renames is finished first, then their
    // temporary files beside these targets go.
    const QDateTime started = platform::processStartTime();
    // Cleanup comes before the new set is written, and both cleanups take this process's start
    // time.
    platform::completeInterruptedSets(started);
    // Targets naming standard output are skipped, since no file lies beside them.
    for (const platform::FileContent& file : files)
        if (!platform::namesStandardOutput(file.path))
            platform::removeStaleTemporaryFiles(file.path, started);
    // The whole list is handed over as one set. A false result carries the index of the entry that
    // failed and its error.
    const platform::FilesWritten written = platform::writeFiles(files);
    if (written)
        return;
    if (out && written.failedIndex == 0)
        throw CliError(
            "Unable to create a file" +
            QDir::toNativeSeparators(QFileInfo(q(*out)).absoluteFilePath()).toStdString() + " (" +
            written.result.error.toStdString() + ")");
    throw CliError(written.result.error.toStdString());
}

// Every output is checked before the first is written, so a refused one leaves no partial set;
// standard output ("-") takes one of them at most.
bool toStandardOutput(const std::optional<std::string>& path) {
    // False when the option is absent.
    return path && platform::namesStandardOutput(q(*path));
}

void checkOutputs(const CliArgs& args) {
    const auto out = args.value("--out");
    const auto ics = args.value("--ics");
    // The bools add up as 0 or 1 each, and --json counts because JSON is printed to standard
    // output. For example, --out - --json sums to 2 and is refused.
    if (toStandardOutput(out) + toStandardOutput(ics) + args.flag("--json") > 1)
        throw CliError("only one output can go to standard output (-)");
    if (args.flag("--open") && toStandardOutput(out))
        throw CliError("--open needs --out FILE, not standard output");
    // Writability is checked here, before the search in runForecast, so a bad path fails before
    // any work is done or any file changes.
    if (out) {
        if (const platform::WriteResult writable = platform::checkWritable(q(*out)); !writable)
            throw CliError(
                "Unable to create a file" +
                QDir::toNativeSeparators(QFileInfo(q(*out)).absoluteFilePath()).toStdString() +
                " (" + writable.error.toStdString() + ")");
    }
    if (ics) {
        if (const platform::WriteResult writable = platform::checkWritable(q(*ics)); !writable)
            throw CliError(writable.error.toStdString());
    }
}

} // namespace

// Order matters: arguments and combinations, then the alarm, person and dates, then checkOutputs,
// then the search, the files, the browser and the printout. Errors thrown here reach main and exit
// with 2. No hit returns 1. When the outputs finish but xdg-open cannot start, the result is 2.
int runForecast(const std::vector<std::string>& argv) {
    const CliArgs args(argv, *findCommand("forecast"));
    const ForecastKind kind = parseKind(args.value("--kind"));
    ForecastOptions options = optionsFromArgs(args, kind);
    if (args.flag("--open") && !args.value("--out"))
        throw UsageError("--open needs --out FILE");
    if (const auto out = args.value("--out"); out && out->empty())
        throw UsageError("--out needs a file name");
    const std::optional<int> alarmMinutes = alarmFromArgs(args);
    const ChosenPerson person = personFromArgs(args);
    const auto todayText = args.value("--today");
    // --today replaces the current date both as the default start of the range and in the calendar
    // stamp below.
    const Date todayDate = todayText ? parseDateArgument(*todayText) : today();
    const auto fromText = args.value("--from");
    const Date start = fromText ? parseDateArgument(*fromText) : todayDate;

    checkOutputs(args);

    XdgOpenShell shell;
    // The search alone; the files are written below, as one set.
    const ForecastContext context{{q(person.name), person.birth}, start, todayDate, {}, false};
    const ForecastRun run = forecast::runForecast(options, kind, context, shell);
    // The search's message goes to stderr whether or not days were found.
    if (!run.message.isEmpty())
        writeError({run.message.toStdString(), "\n"});
    // With no hit, nothing is written to files or standard output.
    if (!run.found())
        return 1;
    const ReportInput& report = run.report;
    writeOutputs(args, report,
                 todayText ? QDateTime(platform::fromSerial(todayDate), QTime(0, 0), Qt::UTC)
                           : QDateTime::currentDateTimeUtc(),
                 alarmMinutes);
    // The files stay written when no browser opens them; the caller still hears of it.
    const bool opened = !args.flag("--open") || shell.open(q(*args.value("--out")));
    // JSON takes precedence. The table prints only when neither --out nor an --ics to standard
    // output is given, so --ics FILE alone still prints it.
    if (args.flag("--json"))
        printJson(report.outcome);
    else if (!args.value("--out") && !toStandardOutput(args.value("--ics")))
        printTable(report);
    const int status = finishStandardOutput();
    // A standard output failure wins. Otherwise the result is 0 when the page opened or --open was
    // absent, and 2 when xdg-open could not start.
    return status != 0 || opened ? status : 2;
}

} // namespace cyclora::cli
