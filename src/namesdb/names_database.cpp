#include "namesdb/names_database.h"

#include "namesdb/collation.h"

#include <algorithm>

namespace cyclora::namesdb {

namespace {

bool recordLess(const QString& a, const QString& b) { return compareIgnoringCase(a, b) < 0; }

} // namespace

PersonSet PersonSet::fromRecords(QStringList records) {
    // Sorting once is far cheaper than inserting a large file's lines one by one.
    std::stable_sort(records.begin(), records.end(), recordLess);
    const auto last = std::unique(records.begin(), records.end(), [](const QString& a, const QString& b) {
        return compareIgnoringCase(a, b) == 0;
    });
    records.erase(last, records.end());
    PersonSet set;
    set.records_ = std::move(records);
    return set;
}

qsizetype PersonSet::lowerBound(const PersonRecord& record) const {
    return std::lower_bound(records_.cbegin(), records_.cend(), record, recordLess) - records_.cbegin();
}

qsizetype PersonSet::indexOf(const PersonRecord& record) const {
    const qsizetype at = lowerBound(record);
    if (at < records_.size() && compareIgnoringCase(records_.at(at), record) == 0)
        return at;
    return -1;
}

bool PersonSet::insert(const PersonRecord& record) {
    const qsizetype at = lowerBound(record);
    if (at < records_.size() && compareIgnoringCase(records_.at(at), record) == 0)
        return false;
    records_.insert(at, record);
    return true;
}

bool PersonSet::remove(const PersonRecord& record) {
    const qsizetype at = indexOf(record);
    if (at < 0)
        return false;
    records_.removeAt(at);
    return true;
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

void NamesDatabase::fillEmptyGroups(const PersonRecord& placeholder) {
    for (Group& group : groups_) {
        if (group.persons.isEmpty())
            group.persons.insert(placeholder);
    }
}

} // namespace cyclora::namesdb
