#pragma once
// A person as the program keeps it: "name|dd.mm.yyyy|sex", split into fields only where needed.
#include <QDate>
#include <QString>

namespace cyclora::namesdb {

using PersonRecord = QString;

// The longest line (group header or record) the old file readers could take; the dialogs keep
// names within it. Our reader takes a line of any length.
inline constexpr qsizetype maxLineLength = 254;

struct PersonFields {
    QString name;
    QString date; // dd.mm.yyyy as typed; checked only where it is converted
    QString sex;  // "M", "F", or anything else for "not given" (" " when the field is missing)

    bool operator==(const PersonFields&) const = default;
};

PersonFields parsePersonRecord(const PersonRecord& record);

// The placeholder that refills an emptied group: "New person|<today>|M".
PersonRecord newPersonRecord(const QDate& today);

} // namespace cyclora::namesdb
