// cyclora-cli compat: how well the rhythms of two people run together.
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/standard_output.h"
#include "engine/compatibility.h"
#include "engine/date_text.h"
#include "platform/qt_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace cyclora::cli {

namespace {

using namespace engine;

QString q(std::string_view text) { return platform::toQString(text); }

// A person given by --birth alone has no name, which is written as JSON null rather than an empty
// string; the birth date goes out in both the numeric and the ISO form.
QJsonObject personJson(const ChosenPerson& person) {
    QJsonObject o;
    o[QStringLiteral("name")] =
        person.name.empty() ? QJsonValue(QJsonValue::Null) : QJsonValue(q(person.name));
    o[QStringLiteral("birth")] = q(formatDateNumeric(person.birth));
    o[QStringLiteral("birthIso")] = q(formatDateIso(person.birth));
    return o;
}

// Writes one compact line holding every rhythm from index 0 to rhythmCount - 1 with its percent
// and band words, then the overall percent and its band.
void printJson(const ChosenPerson& first, const ChosenPerson& second, const Compatibility& c) {
    QJsonArray rhythms;
    for (int rhythm = 0; rhythm < rhythmCount; ++rhythm) {
        const int percent = c.percents[static_cast<std::size_t>(rhythm)];
        QJsonObject o;
        o[QStringLiteral("index")] = rhythm;
        o[QStringLiteral("name")] = q(rhythmName(static_cast<Rhythm>(rhythm)));
        o[QStringLiteral("percent")] = percent;
        o[QStringLiteral("band")] = q(bandWords(compatibilityBand(percent)));
        rhythms.append(o);
    }
    QJsonObject root;
    root[QStringLiteral("first")] = personJson(first);
    root[QStringLiteral("second")] = personJson(second);
    root[QStringLiteral("daysApart")] = c.daysApart;
    root[QStringLiteral("rhythms")] = rhythms;
    root[QStringLiteral("overall")] = c.overall;
    root[QStringLiteral("overallBand")] = q(bandWords(compatibilityBand(c.overall)));
    writeOut({QJsonDocument(root).toJson(QJsonDocument::Compact).toStdString(), "\n"});
}

// Gives "Born" and the long date when no name was given, else the name, a comma, "born" and the
// date.
std::string personLine(const ChosenPerson& person) {
    const std::string born = formatDateLong(person.birth);
    return person.name.empty() ? "Born " + born : person.name + ", born " + born;
}

void printTable(const ChosenPerson& first, const ChosenPerson& second, const Compatibility& c) {
    // A daysApart of 1 reads "1 day apart"; any other count reads "days".
    writeOut({personLine(first), "\n", personLine(second), "\n", std::to_string(c.daysApart),
              c.daysApart == 1 ? " day" : " days", " apart\n\n"});
    // The header widths of 14 and 7 match those in the row lambda below, so the columns line up.
    writeOut({leftAligned("Rhythm", 14), rightAligned("Percent", 7), "  In words\n"});
    const auto row = [](std::string_view name, int percent) {
        writeOut({leftAligned(name, 14), rightAligned(std::to_string(percent), 7), "  ",
                  bandWords(compatibilityBand(percent)), "\n"});
    };
    for (int rhythm = 0; rhythm < rhythmCount; ++rhythm)
        row(rhythmName(static_cast<Rhythm>(rhythm)), c.percents[static_cast<std::size_t>(rhythm)]);
    row("Overall", c.overall);
    writeOut({"\n", bandLine(compatibilityBand(c.overall)), "\n"});
}

} // namespace

int runCompat(const std::vector<std::string>& argv) {
    const CliArgs args(argv, *findCommand("compat"));
    PersonOptions firstOptions;
    firstOptions.dbOnlyWithPerson = false;
    // Both persons' own --db rules are switched off, so this single check lets --db serve the
    // first person's --person lookup, the second person's --with lookup or both, and refuses it
    // when neither person is looked up in the database.
    if (args.value("--db") && !args.value("--person") && !args.value("--with"))
        throw UsageError("--db goes with --person or --with");
    const ChosenPerson first = personFromArgs(args, firstOptions);
    // The second person is read from the --with options; each lookup raises its own CliError or
    // UsageError before anything is printed.
    const ChosenPerson second = personFromArgs(args, secondPersonOptions);
    const Compatibility c = compareBirths(first.birth, second.birth);
    if (args.flag("--json"))
        printJson(first, second, c);
    else
        printTable(first, second, c);
    return finishStandardOutput();
}

} // namespace cyclora::cli
