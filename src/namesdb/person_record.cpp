/*
 * Finds a record's fields on first use and checks names and records so that each line written to
 * the database reads back as itself. readFields splits "name|date|sex" at the first two bars and
 * converts the date with the engine; a date it cannot convert leaves hasBirthDate false instead of
 * failing. birthDateProblem runs that conversion again only to get the engine's message.
 * personNameProblem and groupNameProblem judge a name before it is stored and nameProblemText
 * words the verdict, while storableRecord repairs a whole record so that it fits on one line.
 */
#include "namesdb/person_record.h"

#include "engine/date_text.h"
#include "platform/qt_dates.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace cyclora::namesdb {

namespace {

// Where the next '|' is from `from`, or -1. A plain loop: the fields are short, and a large file
// asks this twice a person.
qsizetype nextBar(QStringView record, qsizetype from) {
    for (qsizetype i = from; i < record.size(); ++i) {
        if (record[i] == u'|')
            return i;
    }
    return -1;
}

} // namespace

Person::Fields Person::readFields(QStringView record) {
    Fields fields;
    const qsizetype first = nextBar(record, 0);
    // With no bar the whole record is the name, and date and sex keep their defaults: "Ann" gives
    // nameLength 3 and dateLength 0.
    fields.nameLength = static_cast<qint32>(first < 0 ? record.size() : first);
    if (first < 0)
        return fields;
    fields.dateStart = static_cast<qint32>(first + 1);
    const qsizetype second = nextBar(record, fields.dateStart);
    // The date runs to the second bar or to the end: "Ann|01.02.1990|F" gives dateStart 4 and
    // dateLength 10.
    fields.dateLength =
        static_cast<qint32>((second < 0 ? record.size() : second) - fields.dateStart);
    // A record that ends right after its second bar, such as "Ann|01.02.1990|", keeps the blank
    // default sex.
    if (second >= 0 && second + 1 < record.size())
        fields.sex = record.at(second + 1).unicode();
    // The date as the engine reads it: UTF-8, through a buffer on the stack for the usual short
    // ASCII text.
    const QStringView date = record.sliced(fields.dateStart, fields.dateLength);
    char ascii[32];
    std::string other;
    std::string_view bytes;
    // The loop stops at the first non-ASCII character, and i never reaches 32 because date.size()
    // is at most 32 here; any longer or non-ASCII date takes the UTF-8 copy instead.
    bool shortAscii = date.size() <= qsizetype(sizeof ascii);
    for (qsizetype i = 0; shortAscii && i < date.size(); ++i) {
        const char16_t c = date[i].unicode();
        shortAscii = c < 0x80;
        ascii[i] = static_cast<char>(c);
    }
    if (shortAscii) {
        bytes = std::string_view(ascii, std::size_t(date.size()));
    } else {
        other = date.toString().toStdString();
        bytes = other;
    }
    try {
        // A date the engine refuses throws, so hasBirthDate stays false and birthDate() returns
        // empty.
        fields.birthDate = engine::parseDateNumeric(bytes);
        fields.hasBirthDate = true;
    } catch (const engine::DateConversionError&) {
        // No date: the person stays as the file holds it.
    }
    return fields;
}

QString Person::birthDateProblem() const {
    // Only a record whose date failed is parsed again, and only to catch the engine's message.
    if (birthDate())
        return {};
    try {
        engine::parseDateNumeric(dateText().toString().toStdString());
    } catch (const engine::DateConversionError& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

namespace {

bool holdsLineBreak(const QString& name) {
    return std::any_of(name.begin(), name.end(),
                       [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); });
}

bool holdsEndOfFile(const QString& name) { return name.contains(QChar(0x1a)); }

} // namespace

NameProblem personNameProblem(const QString& name) {
    // The checks run in this order and the first match is the one reported: "#a|b" is a
    // LineMarker, not a Separator.
    if (name.startsWith(QLatin1Char('#')) || name.startsWith(QLatin1Char(';')))
        return NameProblem::LineMarker;
    if (name.contains(QLatin1Char('|')))
        return NameProblem::Separator;
    if (holdsLineBreak(name))
        return NameProblem::LineBreak;
    if (holdsEndOfFile(name))
        return NameProblem::ControlCharacter;
    // With 254 and 13, a name of 241 characters passes and one of 242 is TooLong.
    if (name.size() + recordTailLength > maxLineLength)
        return NameProblem::TooLong;
    return NameProblem::None;
}

NameProblem groupNameProblem(const QString& name) {
    if (holdsLineBreak(name))
        return NameProblem::LineBreak;
    if (holdsEndOfFile(name))
        return NameProblem::ControlCharacter;
    // A group name is not checked for "#", ";" or "|"; the name plus one character must fit, so
    // 253 characters pass and 254 do not.
    return 1 + name.size() > maxLineLength ? NameProblem::TooLong : NameProblem::None;
}

QString nameProblemText(NameProblem problem) {
    switch (problem) {
    case NameProblem::None: return {};
    case NameProblem::LineMarker: return QStringLiteral("A name cannot begin with \"#\" or \";\".");
    case NameProblem::Separator: return QStringLiteral("A name cannot contain \"|\".");
    case NameProblem::LineBreak: return QStringLiteral("A name cannot contain a line break.");
    case NameProblem::ControlCharacter:
        return QStringLiteral("A name cannot contain a control character.");
    case NameProblem::TooLong:
        return QStringLiteral("This name is too long: the names database keeps lines of at most %1 "
                              "characters.")
            .arg(maxLineLength);
    }
    // Reached only by a value outside the enumerators.
    return {};
}

namespace {
bool breaksLine(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0x1a);
}
} // namespace

PersonRecord storableRecord(PersonRecord record) {
    // Looked at through a const view first: writing through the loop would copy every record.
    if (std::any_of(record.cbegin(), record.cend(), breaksLine))
        std::replace_if(record.begin(), record.end(), breaksLine, QLatin1Char(' '));
    // An empty record gets a leading blank too, so it is not written as a blank line, which
    // readers skip as no person.
    if (record.isEmpty() || record.startsWith(QLatin1Char('#')) ||
        record.startsWith(QLatin1Char(';')))
        record.prepend(QLatin1Char(' '));
    return record;
}

PersonRecord newPersonRecord(const QDate& today) {
    // The date comes from the engine's formatter applied to the platform's serial for today.
    return QStringLiteral("New person|") +
           QString::fromStdString(engine::formatDateNumeric(platform::toSerial(today))) +
           QStringLiteral("|M");
}

} // namespace cyclora::namesdb
