#include "namesdb/person_record.h"

#include "engine/date_text.h"
#include "platform/qt_dates.h"

#include <algorithm>

namespace cyclora::namesdb {

PersonFields parsePersonRecord(const PersonRecord& record) {
    const QString space = QStringLiteral(" ");
    const qsizetype first = record.indexOf(QLatin1Char('|'));
    if (first < 0)
        return {record, QString(), space};
    const QString rest = record.mid(first + 1);
    const qsizetype second = rest.indexOf(QLatin1Char('|'));
    if (second < 0)
        return {record.left(first), rest, space};
    return {record.left(first), rest.left(second), rest.mid(second + 1, 1)};
}

namespace {

bool holdsLineBreak(const QString& name) {
    return std::any_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0x1a);
    });
}

} // namespace

NameProblem personNameProblem(const QString& name) {
    if (name.isEmpty())
        return NameProblem::Empty;
    if (name.startsWith(QLatin1Char('#')) || name.startsWith(QLatin1Char(';')))
        return NameProblem::LineMarker;
    if (name.contains(QLatin1Char('|')))
        return NameProblem::Separator;
    if (holdsLineBreak(name))
        return NameProblem::LineBreak;
    if (name.size() + recordTailLength > maxLineLength)
        return NameProblem::TooLong;
    return NameProblem::None;
}

NameProblem groupNameProblem(const QString& name) {
    if (holdsLineBreak(name))
        return NameProblem::LineBreak;
    return 1 + name.size() > maxLineLength ? NameProblem::TooLong : NameProblem::None;
}

QString nameProblemText(NameProblem problem) {
    switch (problem) {
    case NameProblem::None: return {};
    case NameProblem::Empty: return QStringLiteral("Please enter a name.");
    case NameProblem::LineMarker: return QStringLiteral("A name cannot begin with \"#\" or \";\".");
    case NameProblem::Separator: return QStringLiteral("A name cannot contain \"|\".");
    case NameProblem::LineBreak: return QStringLiteral("A name cannot contain a line break.");
    case NameProblem::TooLong:
        return QStringLiteral("This name is too long: the names database keeps lines of at most %1 "
                              "characters.")
            .arg(maxLineLength);
    }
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
    if (record.isEmpty() || record.startsWith(QLatin1Char('#')) ||
        record.startsWith(QLatin1Char(';')))
        record.prepend(QLatin1Char(' '));
    return record;
}

PersonRecord newPersonRecord(const QDate& today) {
    return QStringLiteral("New person|") +
           QString::fromStdString(engine::formatDateNumeric(platform::toSerial(today))) +
           QStringLiteral("|M");
}

} // namespace cyclora::namesdb
