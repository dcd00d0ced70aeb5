#include "namesdb/names_database.h"

#include "namesdb/collation.h"
#include "namesdb/order_proofs.h"

#include <algorithm>
#include <map>
#include <vector>

namespace cyclora::namesdb {

namespace {

bool recordLess(const QString& a, const QString& b) { return compareIgnoringCase(a, b) < 0; }

struct NameLess {
    bool operator()(const QString& a, const QString& b) const { return recordLess(a, b); }
};

// A few records compare faster through the collation than the keys' table below is set up. A
// file with a group of so many is checked rather than proven: hashing it would cost about what
// the check does.
constexpr qsizetype manyRecords = 2000;

} // namespace

PersonSet PersonSet::fromRecords(QStringList records) {
    return sorted(std::move(records), nullptr);
}

PersonSet PersonSet::inOrder(QStringList records) {
    PersonSet set;
    set.persons_.reserve(records.size());
    for (QString& record : records)
        set.persons_.append(Person(std::move(record)));
    return set;
}

QList<PersonSet> PersonSet::fromGroupRecords(QList<QStringList> groups) {
    QList<PersonSet> sets;
    sets.reserve(groups.size());
    // Groups found in order before (most starts read the file the last run wrote or checked)
    // need no collation at all.
    const bool fewInEach = std::all_of(groups.cbegin(), groups.cend(),
                                       [](const QStringList& g) { return g.size() < manyRecords; });
    const QByteArray proof = fewInEach ? orderProofKey(groups) : QByteArray();
    if (orderProven(proof)) {
        for (QStringList& records : groups)
            sets.append(inOrder(std::move(records)));
        return sets;
    }
    bool allInOrder = true;
    for (QStringList& records : groups) {
        bool wasInOrder = false;
        sets.append(sorted(std::move(records), &wasInOrder));
        allInOrder = allInOrder && wasInOrder;
    }
    if (allInOrder)
        keepOrderProof(proof);
    return sets;
}

PersonSet PersonSet::sorted(QStringList records, bool* wasInOrder) {
    // Sorting once is far cheaper than inserting a large file's lines one by one; most
    // comparisons are settled by the keys of the records' first and next eight characters,
    // without reading the texts (names often share their first eight: "Person 000001").
    struct Keyed {
        quint64 key;
        quint64 next; // of the characters after the first eight; 0 for a shorter record
        qsizetype index;
    };
    const bool withKeys = records.size() >= manyRecords;
    std::vector<Keyed> keyed;
    keyed.reserve(static_cast<std::size_t>(records.size()));
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QStringView record = records.at(i);
        const quint64 key = withKeys ? collationPrefixKey(record) : 0;
        const quint64 next = key && record.size() >= 8 ? collationPrefixKey(record.sliced(8)) : 0;
        keyed.push_back({key, next, i});
    }
    // Equal keys of the first eight characters mean those weigh the same, so the next eight
    // order the records as the whole texts do.
    const auto order = [&records](const Keyed& a, const Keyed& b) {
        if (a.key && b.key && a.key != b.key)
            return a.key < b.key ? -1 : 1;
        if (a.key && a.key == b.key && a.next && b.next && a.next != b.next)
            return a.next < b.next ? -1 : 1;
        return compareIgnoringCase(records.at(a.index), records.at(b.index));
    };
    // A file the program wrote is in order already: one pass proves it, and nothing moves.
    bool ascending = true;
    for (std::size_t i = 1; ascending && i < keyed.size(); ++i)
        ascending = order(keyed[i - 1], keyed[i]) < 0;
    if (wasInOrder)
        *wasInOrder = ascending;
    if (ascending)
        return inOrder(std::move(records));
    PersonSet set;
    set.persons_.reserve(records.size());
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&order](const Keyed& a, const Keyed& b) { return order(a, b) < 0; });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        if (i > 0 && order(keyed[i - 1], keyed[i]) == 0)
            continue; // of records equal when case is ignored the first is kept
        set.persons_.append(Person(records.at(keyed[i].index)));
    }
    return set;
}

QStringList PersonSet::records() const {
    QStringList records;
    records.reserve(persons_.size());
    for (const Person& person : persons_)
        records.append(person.record());
    return records;
}

qsizetype PersonSet::lowerBound(const PersonRecord& record) const {
    return std::lower_bound(persons_.cbegin(), persons_.cend(), record,
                            [](const Person& person, const PersonRecord& wanted) {
                                return recordLess(person.record(), wanted);
                            }) -
           persons_.cbegin();
}

qsizetype PersonSet::indexOf(const PersonRecord& record) const {
    const qsizetype at = lowerBound(record);
    if (at < persons_.size() && compareIgnoringCase(persons_.at(at).record(), record) == 0)
        return at;
    return -1;
}

bool PersonSet::insert(const PersonRecord& record) {
    const qsizetype at = lowerBound(record);
    if (at < persons_.size() && compareIgnoringCase(persons_.at(at).record(), record) == 0)
        return false;
    persons_.insert(at, Person(record));
    return true;
}

bool PersonSet::remove(const PersonRecord& record) {
    const qsizetype at = indexOf(record);
    if (at < 0)
        return false;
    persons_.removeAt(at);
    return true;
}

void PersonSet::insertAll(const PersonSet& other) {
    if (other.isEmpty())
        return;
    QList<Person> merged;
    merged.reserve(persons_.size() + other.size());
    auto ours = persons_.cbegin();
    auto theirs = other.persons_.cbegin();
    while (ours != persons_.cend() && theirs != other.persons_.cend()) {
        const int order = compareIgnoringCase(ours->record(), theirs->record());
        if (order <= 0) {
            merged.append(*ours++);
            if (order == 0)
                ++theirs; // present already: ours is kept
        } else {
            merged.append(*theirs++);
        }
    }
    for (; ours != persons_.cend(); ++ours)
        merged.append(*ours);
    for (; theirs != other.persons_.cend(); ++theirs)
        merged.append(*theirs);
    persons_ = std::move(merged);
}

void PersonSet::removePositions(const QList<qsizetype>& sortedPositions) {
    qsizetype kept = 0;
    qsizetype next = 0;
    for (qsizetype i = 0; i < persons_.size(); ++i) {
        if (next < sortedPositions.size() && sortedPositions.at(next) == i) {
            ++next;
            continue;
        }
        if (kept != i)
            persons_[kept] = std::move(persons_[i]);
        ++kept;
    }
    persons_.resize(kept);
}

Group& NamesDatabase::appendGroup(const QString& name, PersonSet persons) {
    groups_.append({name, std::move(persons)});
    return groups_.last();
}

qsizetype NamesDatabase::findGroup(const QString& name) const {
    for (qsizetype i = 0; i < groups_.size(); ++i) {
        if (equalIgnoringCase(groups_.at(i).name, name))
            return i;
    }
    return -1;
}

void NamesDatabase::merge(const QList<Group>& incoming) {
    // Group names to the first group of that name; emplace keeps the first.
    std::map<QString, qsizetype, NameLess> byName;
    for (qsizetype i = 0; i < groups_.size(); ++i)
        byName.emplace(groups_.at(i).name, i);
    for (const Group& group : incoming) {
        const auto [at, added] = byName.emplace(group.name, groups_.size());
        if (added)
            groups_.append(group);
        else
            groups_[at->second].persons.insertAll(group.persons);
    }
}

void NamesDatabase::fillEmptyGroups(const PersonRecord& placeholder) {
    for (Group& group : groups_) {
        if (group.persons.isEmpty())
            group.persons.insert(placeholder);
    }
}

} // namespace cyclora::namesdb
