#pragma once
// A person as the program keeps it: the record "name|dd.mm.yyyy|sex" exactly as it was read or
// made, so that it is written back byte for byte, with its fields found once, when first asked.
#include "engine/date.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace cyclora::namesdb {

using PersonRecord = QString;

// The longest line (group header or record) the old file readers could take; the dialogs keep
// names within it. Our reader takes lines up to maxStoredLineBytes.
inline constexpr qsizetype maxLineLength = 254;
// What follows the name in the longest record the profile dialog makes: "|dd.mm.yyyy|M".
inline constexpr qsizetype recordTailLength = 13;

// A person: name, date of birth and sex, read from the record that holds them on first use and
// kept: a database of a hundred thousand persons loads without reading their dates, and the few a
// window shows are read once. A record that is no valid person (a date that cannot be read,
// fields missing) is still one, as the file has it; birthDate() is then empty.
class Person {
public:
    Person() = default;
    explicit Person(PersonRecord record) : record_(std::move(record)) {}

    const PersonRecord& record() const { return record_; }
    QStringView name() const { return QStringView(record_).first(fields().nameLength); }
    // dd.mm.yyyy as stored; checked only where it is converted.
    QStringView dateText() const {
        return QStringView(record_).sliced(fields().dateStart, fields().dateLength);
    }
    // The sex letter: "M", "F", or anything else for "not given".
    QChar sex() const { return QChar(fields().sex); }
    bool female() const { return fields().sex == u'F'; }
    // Empty when the date text is no date.
    std::optional<engine::Date> birthDate() const {
        return fields().hasBirthDate ? std::optional<engine::Date>(fields().birthDate)
                                     : std::nullopt;
    }
    // Why the date text is no date, in the engine's words; empty when it is one.
    QString birthDateProblem() const;

    friend bool operator==(const Person& a, const Person& b) { return a.record_ == b.record_; }

private:
    // Small on purpose: a line is far shorter than 32-bit positions allow (the reader takes no
    // file over 64 MB).
    struct Fields {
        qint32 nameLength = 0;
        qint32 dateStart = 0;
        qint32 dateLength = 0;
        char16_t sex = u' ';
        bool hasBirthDate = false;
        engine::Date birthDate = 0;
    };
    const Fields& fields() const {
        if (!read_) {
            fields_ = readFields(record_);
            read_ = true;
        }
        return fields_;
    }
    static Fields readFields(QStringView record);

    PersonRecord record_;
    mutable Fields fields_;
    mutable bool read_ = false;
};

// Why a name cannot be stored as it is: a person's name that starts with "#" (a group header) or
// ";" (a comment), holds "|" (the field separator), or makes the line too long would read back as
// something else; no name may hold a line break or Ctrl-Z (a control character that ends the
// file). An empty name is stored ("|dd.mm.yyyy|M" reads back as itself).
enum class NameProblem {
    None,
    LineMarker,
    Separator,
    LineBreak,
    ControlCharacter,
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
