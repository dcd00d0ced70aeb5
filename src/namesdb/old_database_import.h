#pragma once
// The two files of the old version, persons.rec (the user's own profiles, into the first group)
// and celebr.rec (celebrities, into the second): one record per line, no group headers.
#include "namesdb/names_database.h"

#include <QString>

namespace cyclora::namesdb {

inline constexpr const char* oldPersonsFileName = "persons.rec";
inline constexpr const char* oldCelebritiesFileName = "celebr.rec";

struct OldImportResult {
    int filesRead = 0;
    QString error; // why a file that exists could not be read; the import stopped there
};

// Adds the records of the old files found in folder to groups 0 and 1 (present ones, case
// ignored, skipped). Blank lines are no persons; a line that the database file could not hold
// as it is (starting with "#" or ";") is kept as storableRecord makes it.
OldImportResult importOldDatabase(NamesDatabase& database, const QString& folder);

} // namespace cyclora::namesdb
