#include "namesdb/person_record.h"

#include "engine/date_text.h"
#include "platform/qt_dates.h"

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

PersonRecord newPersonRecord(const QDate& today) {
    return QStringLiteral("New person|") +
           QString::fromStdString(engine::formatDateNumeric(platform::toSerial(today))) +
           QStringLiteral("|M");
}

} // namespace cyclora::namesdb
