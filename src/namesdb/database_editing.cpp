/*
 * Carries out the editor's changes on a NamesDatabase and its PersonSets. Each group is kept
 * non-empty: a new or emptied group gets the placeholder. Fixed groups and out-of-range indices
 * are turned away before anything changes. Position lists from the windows are put in order first,
 * so callers may pass them unsorted or with repeats. movePersons is copyPersons followed by
 * deletePersons on the same positions.
 */
#include "namesdb/database_editing.h"

#include <algorithm>

namespace cyclora::namesdb {

namespace {

// Ascending, without repeats, within 0..size-1.
QList<qsizetype> validPositions(QList<qsizetype> positions, qsizetype size) {
    // unique only drops adjacent repeats, so the sort must come first; e.g. {5, -1, 2, 2} with
    // size 4 becomes {-1, 2, 5}, then {2}.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    positions.removeIf([size](qsizetype p) { return p < 0 || p >= size; });
    return positions;
}

bool mayChange(const NamesDatabase& database, qsizetype index) {
    // A negative index is below fixedGroupCount, so isFixedGroup already refuses it; the second
    // test covers the upper end.
    return !isFixedGroup(index) && index < database.groupCount();
}

} // namespace

qsizetype addGroup(NamesDatabase& database, const QString& name, const PersonRecord& placeholder) {
    if (database.findGroup(name) >= 0)
        return -1;
    database.appendGroup(name).persons.insert(placeholder);
    return database.groupCount() - 1;
}

bool renameGroup(NamesDatabase& database, qsizetype index, const QString& name) {
    if (!mayChange(database, index) || database.findGroup(name) >= 0)
        return false;
    database.group(index).name = name;
    return true;
}

bool deleteGroup(NamesDatabase& database, qsizetype index) {
    if (!mayChange(database, index))
        return false;
    database.groups().removeAt(index);
    return true;
}

qsizetype putPerson(PersonSet& persons, qsizetype replaced, const PersonRecord& record) {
    if (replaced >= 0 && replaced < persons.size())
        persons.removeAt(replaced);
    persons.insert(record);
    // The set decides where the record lands, so its position is looked up after insertion.
    return persons.indexOf(record);
}

qsizetype deletePersons(PersonSet& persons, QList<qsizetype> positions, qsizetype focused,
                        const PersonRecord& placeholder) {
    persons.removePositions(validPositions(std::move(positions), persons.size()));
    if (persons.isEmpty())
        persons.insert(placeholder);
    // The placeholder keeps the size at least one; e.g. three persons, two deleted, focused 2
    // gives min(2, 0) = 0.
    return std::min(focused, persons.size() - 1);
}

void copyPersons(const PersonSet& source, const QList<qsizetype>& positions, PersonSet& target) {
    QStringList records;
    for (const qsizetype p : validPositions(positions, source.size()))
        records.append(source.at(p).record());
    target.insertAll(PersonSet::fromRecords(std::move(records)));
}

qsizetype movePersons(PersonSet& source, const QList<qsizetype>& positions, qsizetype focused,
                      PersonSet& target, const PersonRecord& placeholder) {
    // Within one set, copying would add nothing and the delete would then lose the persons, so the
    // set is left as it is.
    if (&source == &target)
        return std::min(focused, source.size() - 1);
    copyPersons(source, positions, target);
    return deletePersons(source, positions, focused, placeholder);
}

} // namespace cyclora::namesdb
