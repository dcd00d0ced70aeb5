// cyclora-cli day: the ten rhythms of one day and its description.
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/standard_output.h"
#include "engine/date_text.h"
#include "engine/day_rows.h"
#include "engine/interpretation.h"
#include "engine/rhythms.h"
#include "platform/qt_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace cyclora::cli {

namespace {

using namespace engine;

QString q(std::string_view text) { return platform::toQString(text); }

// Writes one compact JSON line; rhythms without a cycle get null for period, dayOfCycle and tide,
// so every rhythm object has the same keys.
void printJson(Date birth, Date date, std::int32_t lived, const DayRecord& record,
               const RhythmRows& rows, const std::vector<DescriptionEntry>& entries) {
    QJsonArray rhythms;
    for (const RhythmRow& row : rows) {
        QJsonObject o;
        o[QStringLiteral("index")] = row.rhythm;
        o[QStringLiteral("name")] = q(rhythmName(row.rhythm));
        o[QStringLiteral("percent")] = row.percent;
        if (row.hasCycle()) {
            o[QStringLiteral("period")] = row.period;
            o[QStringLiteral("dayOfCycle")] = row.dayOfCycle;
            o[QStringLiteral("tide")] = q(tideName(row.tide()));
        } else {
            o[QStringLiteral("period")] = QJsonValue::Null;
            o[QStringLiteral("dayOfCycle")] = QJsonValue::Null;
            o[QStringLiteral("tide")] = QJsonValue::Null;
        }
        o[QStringLiteral("weather")] = q(weatherName(row.weather()));
        o[QStringLiteral("critical")] = row.critical;
        rhythms.append(o);
    }
    QJsonArray description;
    // Each description entry becomes an object with a single key, title or line, and the entries
    // keep their order.
    for (const DescriptionEntry& e : entries) {
        QJsonObject o;
        o[e.kind == DescriptionEntry::Kind::Title ? QStringLiteral("title")
                                                  : QStringLiteral("line")] =
            QString::fromStdString(e.text);
        description.append(o);
    }
    QJsonObject root;
    root[QStringLiteral("birth")] = QString::fromStdString(formatDateNumeric(birth));
    root[QStringLiteral("date")] = QString::fromStdString(formatDateNumeric(date));
    root[QStringLiteral("birthIso")] = QString::fromStdString(formatDateIso(birth));
    root[QStringLiteral("dateIso")] = QString::fromStdString(formatDateIso(date));
    root[QStringLiteral("daysLived")] = lived;
    root[QStringLiteral("rhythms")] = rhythms;
    root[QStringLiteral("overall")] = record.overall;
    root[QStringLiteral("criticalCount")] = record.criticalCount;
    root[QStringLiteral("iChingOverall")] = iChingOverall(record);
    root[QStringLiteral("description")] = description;
    writeOut({QJsonDocument(root).toJson(QJsonDocument::Compact).toStdString(), "\n"});
}

// The description's texts end their sentences with a blank, for the window's running text; a
// terminal line ends at its last word.
std::string withoutTrailingBlanks(std::string_view text) {
    // Splits the text at each newline and trims blanks and tabs from the end of every line; e.g.
    // "One. " followed by "Two. " on the next line become "One." and "Two.".
    std::string lines;
    for (std::size_t start = 0; start < text.size();) {
        // find gives npos when no newline is left, and min clamps that to the end so the last line
        // is taken whole.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        // For an all-blank line, find_last_not_of gives npos, and npos + 1 wraps to 0, which
        // yields an empty line.
        lines.append(line.substr(0, line.find_last_not_of(" \t") + 1)).append(1, '\n');
        start = end + 1;
    }
    // Drops the newline added after the last line, so a text that ended with a newline also loses
    // that final line break.
    if (!lines.empty())
        lines.pop_back();
    return lines;
}

// Prints the heading, then a fixed-width table with a dash for day and tide where a rhythm has no
// cycle and a star on critical rows, then the two overall rows, then the description with titles
// in brackets.
void printTable(Date birth, Date date, std::int32_t lived, const DayRecord& record,
                const RhythmRows& rows, const std::vector<DescriptionEntry>& entries) {
    writeOut({"Born ", formatDateLong(birth), ", day ", formatDateLong(date), ", days lived ",
              std::to_string(lived), "\n\n"});
    writeOut({leftAligned("Rhythm", 14), leftAligned("Day", 8), leftAligned("Tide", 9),
              leftAligned("Weather", 10), rightAligned("Percent", 7), "\n"});
    for (const RhythmRow& row : rows) {
        std::string day = "-";
        std::string tide = "-";
        if (row.hasCycle()) {
            day = row.cycleText();
            tide = std::string(tideName(row.tide()));
        }
        writeOut({leftAligned(rhythmName(row.rhythm), 14), leftAligned(day, 8),
                  leftAligned(tide, 9), leftAligned(weatherName(row.weather()), 10),
                  rightAligned(std::to_string(row.percent), 7), row.critical ? " *" : "", "\n"});
    }
    writeOut({leftAligned("Overall", 44), rightAligned(std::to_string(record.overall), 3), "\n"});
    writeOut({leftAligned("I-Ching overall", 44),
              rightAligned(std::to_string(iChingOverall(record)), 3), "\n"});
    // The star legend appears only when at least one rhythm is critical that day.
    if (record.criticalCount > 0)
        writeOut({"(* critical day)\n"});
    writeOut({"\n"});
    for (const DescriptionEntry& e : entries) {
        if (e.kind == DescriptionEntry::Kind::Title)
            writeOut({"[ ", e.text, " ]\n"});
        else
            writeOut({withoutTrailingBlanks(e.text), "\n"});
    }
}

// The same person and day get the same description, in every run.
unsigned descriptionSeed(Date birth, Date date) {
    // Multiplies the birth's day count by a 64-bit odd constant and XORs in the date's day count,
    // so both dates change the value; folding the high half onto the low half lets all 64 bits
    // reach the 32-bit result.
    const auto mixed = static_cast<std::uint64_t>(wholeDays(birth)) * 0x9E3779B97F4A7C15ULL ^
                       static_cast<std::uint64_t>(wholeDays(date));
    return static_cast<unsigned>(mixed ^ (mixed >> 32));
}

} // namespace

int runDay(const std::vector<std::string>& argv) {
    const CliArgs args(argv, *findCommand("day"));
    const Date birth = personFromArgs(args).birth;
    const auto dateText = args.value("--date");
    const Date date = dateText ? parseDateArgument(*dateText) : today();
    const auto seed = args.value("--seed");
    // An explicit --seed replaces the derived seed; either way srand runs before describeDay,
    // whose choices all come from std::rand through the lambda.
    std::srand(seed ? parseSeedArgument(*seed) : descriptionSeed(birth, date));

    const DayRecord record = computeDayRecord(birth, date, true);
    const std::int32_t lived = daysLived(birth, date);
    const auto rows = rhythmRows(record, lived);
    // describeDay takes these two by reference and starts here from zero; since only one day is
    // described, their values afterwards go unused.
    int lastStateKey = 0;
    int lastVariant = 0;
    const auto entries = describeDay(record, lastStateKey, lastVariant, [] { return std::rand(); });

    if (args.flag("--json"))
        printJson(birth, date, lived, record, rows, entries);
    else
        printTable(birth, date, lived, record, rows, entries);
    return finishStandardOutput();
}

} // namespace cyclora::cli
