#pragma once
// What the names database editor and its dialogs do to the live database: groups added, renamed
// and deleted; persons put, deleted, moved and copied by their positions in a group's list; and a
// snapshot that undoes a whole editing session. The windows only turn clicks into these.
#include "namesdb/names_database.h"

#include <QList>
#include <QString>

namespace cyclora::namesdb {

// The first two groups ("My profiles", "Celebrities") can be neither renamed nor deleted.
inline constexpr qsizetype fixedGroupCount = 2;
inline bool isFixedGroup(qsizetype index) { return index < fixedGroupCount; }

// Appends a group holding the placeholder; its index, or -1 (nothing changed) when a group of
// that name exists, case ignored.
qsizetype addGroup(NamesDatabase& database, const QString& name, const PersonRecord& placeholder);
// False (nothing changed) for a fixed group, an index out of range, or a name that a group has
// already, case ignored (the group itself included: a change of letter case alone is refused).
bool renameGroup(NamesDatabase& database, qsizetype index, const QString& name);
// False for a fixed group or an index out of range.
bool deleteGroup(NamesDatabase& database, qsizetype index);

// Puts the record in place of the one at `replaced` (-1 adds it). A record equal to another one
// (case ignored) is not added twice: the other stays. The record's position afterwards.
qsizetype putPerson(PersonSet& persons, qsizetype replaced, const PersonRecord& record);

// Removes the persons at the given positions (any order; repeats and positions out of range are
// ignored). An emptied group gets the placeholder. The position to focus afterwards: `focused`,
// or the last position when `focused` is beyond it.
qsizetype deletePersons(PersonSet& persons, QList<qsizetype> positions, qsizetype focused,
                        const PersonRecord& placeholder);
// Adds the persons at the given positions of source to target; present ones are skipped.
void copyPersons(const PersonSet& source, const QList<qsizetype>& positions, PersonSet& target);
// Copies, then deletes from source as deletePersons does; the position to focus in source.
qsizetype movePersons(PersonSet& source, const QList<qsizetype>& positions, qsizetype focused,
                      PersonSet& target, const PersonRecord& placeholder);

// The database and its file as they were when an editing session began.
struct DatabaseSnapshot {
    NamesDatabase database;
    QString path;

    void restore(NamesDatabase& into, QString& intoPath) const {
        into = database;
        intoPath = path;
    }
};

} // namespace cyclora::namesdb
