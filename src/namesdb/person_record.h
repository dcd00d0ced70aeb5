#pragma once
// A person as the program keeps it: "name|dd.mm.yyyy|sex", split into fields only where needed.
#include <QDate>
#include <QString>

namespace cyclora::namesdb {

using PersonRecord = QString;

// The longest line (group header or record) the old file readers could take; the dialogs keep
// names within it. Our reader takes a line of any length.
inline constexpr qsizetype maxLineLength = 254;
// What follows the name in the longest record the profile dialog makes: "|dd.mm.yyyy|M".
inline constexpr qsizetype recordTailLength = 13;

struct PersonFields {
    QString name;
    QString date; // dd.mm.yyyy as typed; checked only where it is converted
    QString sex;  // "M", "F", or anything else for "not given" (" " when the field is missing)

    bool operator==(const PersonFields&) const = default;
};

PersonFields parsePersonRecord(const PersonRecord& record);

// Why a name cannot be stored as it is: a person's name that is empty, starts with "#" (a group
// header) or ";" (a comment), holds "|" (the field separator), or makes the line too long would
// read back as something else; no name may hold a line break or Ctrl-Z (the end of the file).
enum class NameProblem {
    None,
    Empty,
    LineMarker,
    Separator,
    LineBreak,
    TooLong
};
NameProblem personNameProblem(const QString& name);
NameProblem groupNameProblem(const QString& name);
// The message that tells the user, empty for NameProblem::None.
QString nameProblemText(NameProblem problem);

// The record as a line of the file can hold it, so that it reads back as itself: line breaks and
// Ctrl-Z become blanks, and a record that is empty or would read as a header or a comment gets a
// leading blank.
PersonRecord storableRecord(PersonRecord record);

// The placeholder that refills an emptied group: "New person|<today>|M".
PersonRecord newPersonRecord(const QDate& today);

} // namespace cyclora::namesdb
