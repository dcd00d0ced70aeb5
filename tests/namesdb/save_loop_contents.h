#pragma once
// The two databases the save loop writes in turn, big enough that a kill often lands mid-write.
#include "namesdb/names_database.h"

inline cyclora::namesdb::NamesDatabase saveLoopDatabase(int which) {
    cyclora::namesdb::NamesDatabase db;
    db.appendGroup(QStringLiteral("My profiles")).persons.insert(QStringLiteral("Me|01.01.1980|M"));
    auto& persons = db.appendGroup(QStringLiteral("Celebrities")).persons;
    QStringList records;
    for (int i = 0; i < 4000; ++i)
        records.append(QStringLiteral("Person %1 of set %2|%3.01.19%4|F")
                           .arg(i)
                           .arg(which)
                           .arg(i % 28 + 10)
                           .arg(i % 90 + 10));
    persons = cyclora::namesdb::PersonSet::fromRecords(records);
    return db;
}
