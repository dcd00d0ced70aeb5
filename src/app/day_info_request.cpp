/*
 * Reads the command line only when it holds --day-info, then parses --group, --person and --date
 * with Qt's parser. The date may be written dd.MM.yyyy or as an ISO date. Any error is put in
 * problem, and the request is still returned.
 */
#include "app/day_info_request.h"

#include <QCommandLineParser>

namespace cyclora::app {

std::optional<DayInfoRequest> dayInfoRequest(const QStringList& arguments) {
    if (!arguments.contains(QStringLiteral("--day-info")))
        return std::nullopt;
    QCommandLineParser parser;
    const QCommandLineOption dayInfo(QStringLiteral("day-info"));
    // An omitted --group gives "My profiles".
    const QCommandLineOption group(QStringLiteral("group"), QString(), QStringLiteral("NAME"),
                                   QStringLiteral("My profiles"));
    const QCommandLineOption person(QStringLiteral("person"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption date(QStringLiteral("date"), QString(), QStringLiteral("DATE"));
    parser.addOptions({dayInfo, group, person, date});
    DayInfoRequest request;
    // An unknown option or a missing value stops here, with every other field left empty.
    if (!parser.parse(arguments)) {
        request.problem = parser.errorText();
        return request;
    }
    request.group = parser.value(group);
    request.person = parser.value(person);
    const QString dateText = parser.value(date);
    // "05.03.1990" reads as 5 March 1990; when that fails, "1990-03-05" is tried as ISO.
    request.date = QDate::fromString(dateText, QStringLiteral("dd.MM.yyyy"));
    if (!request.date.isValid())
        request.date = QDate::fromString(dateText, Qt::ISODate);
    // The person is checked first, so only one problem is reported.
    if (request.person.isEmpty())
        request.problem = QStringLiteral("--day-info needs --person NAME");
    else if (!request.date.isValid())
        request.problem =
            QStringLiteral("--day-info needs --date DD.MM.YYYY, not \"%1\"").arg(dateText);
    return request;
}

} // namespace cyclora::app
