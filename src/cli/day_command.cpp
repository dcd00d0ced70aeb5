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

#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace cyclora::cli {

namespace {

using namespace engine;

QString q(std::string_view text) { return platform::toQString(text); }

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
    std::cout << QJsonDocument(root).toJson(QJsonDocument::Compact).toStdString() << "\n";
}

// The description's texts end their sentences with a blank, for the window's running text; a
// terminal line ends at its last word.
std::string withoutTrailingBlanks(const std::string& text) {
    std::string lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines += line.substr(0, line.find_last_not_of(" \t") + 1) + '\n';
    if (!lines.empty())
        lines.pop_back();
    return lines;
}

void printTable(Date birth, Date date, std::int32_t lived, const DayRecord& record,
                const RhythmRows& rows, const std::vector<DescriptionEntry>& entries) {
    std::cout << "Born " << formatDateLong(birth) << ", day " << formatDateLong(date)
              << ", days lived " << lived << "\n\n";
    std::cout << std::left << std::setw(14) << "Rhythm" << std::setw(8) << "Day" << std::setw(9)
              << "Tide" << std::setw(10) << "Weather" << std::right << std::setw(7) << "Percent"
              << "\n";
    for (const RhythmRow& row : rows) {
        std::string day = "-";
        std::string tide = "-";
        if (row.hasCycle()) {
            day = row.cycleText();
            tide = std::string(tideName(row.tide()));
        }
        std::cout << std::left << std::setw(14) << rhythmName(row.rhythm) << std::setw(8) << day
                  << std::setw(9) << tide << std::setw(10) << weatherName(row.weather())
                  << std::right << std::setw(7) << row.percent << (row.critical ? " *" : "")
                  << "\n";
    }
    std::cout << std::left << std::setw(44) << "Overall" << std::right << std::setw(3)
              << record.overall << "\n";
    std::cout << std::left << std::setw(44) << "I-Ching overall" << std::right << std::setw(3)
              << iChingOverall(record) << "\n";
    if (record.criticalCount > 0)
        std::cout << "(* critical day)\n";
    std::cout << "\n";
    for (const DescriptionEntry& e : entries) {
        if (e.kind == DescriptionEntry::Kind::Title)
            std::cout << "[ " << e.text << " ]\n";
        else
            std::cout << withoutTrailingBlanks(e.text) << "\n";
    }
}

// The same person and day get the same description, in every run.
unsigned descriptionSeed(Date birth, Date date) {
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
    std::srand(seed ? parseSeedArgument(*seed) : descriptionSeed(birth, date));

    const DayRecord record = computeDayRecord(birth, date, true);
    const std::int32_t lived = daysLived(birth, date);
    const auto rows = rhythmRows(record, lived);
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
