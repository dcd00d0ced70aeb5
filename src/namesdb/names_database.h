#pragma once
// The names database in memory: an ordered list of groups, each a sorted set of persons.
// The main window owns the one live database; the editor and dialogs change it in place, the file
// operations (database_files.h) move it between memory and disk.
#include "namesdb/person_record.h"

#include <QList>
#include <QStringList>

namespace cyclora::namesdb {

// Persons in ascending collation order of their records (case ignored); no two equal when case
// is ignored.
class PersonSet {
public:
    PersonSet() = default;
    // The given records in set order; of records equal when case is ignored the first is kept.
    static PersonSet fromRecords(QStringList records);
    // fromRecords for each group of a file; groups whose order was proven before
    // (order_proofs.h) are taken as they stand.
    static QList<PersonSet> fromGroupRecords(QList<QStringList> groups);

    // False (and nothing changes) when an equal record is present.
    bool insert(const PersonRecord& record);
    // False when no equal record is present.
    bool remove(const PersonRecord& record);
    void removeAt(qsizetype index) { persons_.removeAt(index); }
    // Adds every person of the other set that is not present, in one pass over both.
    void insertAll(const PersonSet& other);
    // Removes the persons at the given positions (sorted ascending, no repeats), in one pass.
    void removePositions(const QList<qsizetype>& sortedPositions);
    void clear() { persons_.clear(); }

    // -1 when no record is equal (case ignored).
    qsizetype indexOf(const PersonRecord& record) const;
    bool contains(const PersonRecord& record) const { return indexOf(record) >= 0; }

    qsizetype size() const { return persons_.size(); }
    bool isEmpty() const { return persons_.isEmpty(); }
    const Person& at(qsizetype index) const { return persons_.at(index); }
    // The records in set order, as the file holds them.
    QStringList records() const;
    QList<Person>::const_iterator begin() const { return persons_.cbegin(); }
    QList<Person>::const_iterator end() const { return persons_.cend(); }

    bool operator==(const PersonSet&) const = default;

private:
    // wasInOrder, when given: whether the records were in set order already (and so unchanged).
    static PersonSet sorted(QStringList records, bool* wasInOrder);
    // Records known to be in set order.
    static PersonSet inOrder(QStringList records);
    // First position whose record is not below the given one.
    qsizetype lowerBound(const PersonRecord& record) const;

    QList<Person> persons_;
};

struct Group {
    QString name; // any characters but a line break; may be empty
    PersonSet persons;

    bool operator==(const Group&) const = default;
};

class NamesDatabase {
public:
    // Index 0 and 1 are the fixed groups of a new database.
    static QString firstGroupName() { return QStringLiteral("My profiles"); }
    static QString secondGroupName() { return QStringLiteral("Celebrities"); }

    NamesDatabase() = default;
    explicit NamesDatabase(QList<Group> groups) : groups_(std::move(groups)) {}

    const QList<Group>& groups() const { return groups_; }
    QList<Group>& groups() { return groups_; }
    qsizetype groupCount() const { return groups_.size(); }
    const Group& group(qsizetype index) const { return groups_.at(index); }
    Group& group(qsizetype index) { return groups_[index]; }

    Group& appendGroup(const QString& name, PersonSet persons = {});
    // The first group of that name, case ignored; -1 when there is none.
    qsizetype findGroup(const QString& name) const;
    // Gives every empty group the placeholder record: no group is ever left empty.
    void fillEmptyGroups(const PersonRecord& placeholder);
    // Adds other groups: each joins the first group of its name (case ignored), present records
    // skipped; a group of a new name is appended. O(n log n) in groups and persons.
    void merge(const QList<Group>& incoming);
    void clear() { groups_.clear(); }

    bool operator==(const NamesDatabase&) const = default;

private:
    QList<Group> groups_;
};

} // namespace cyclora::namesdb
