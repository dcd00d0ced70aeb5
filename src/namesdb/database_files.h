#pragma once
// The operations that move the live names database between memory and disk.
#include "namesdb/names_database.h"
#include "platform/file_writer.h"

#include <QString>

namespace cyclora::platform {
class Clock;
}

namespace cyclora::namesdb {

enum class LoadOutcome {
    Loaded,
    CreatedMissing,    // no file: a default database was written there, with a message
    CreatedUnreadable, // could not be read: default database, with a message
    CreatedTooSmall,   // fewer than two groups: default database, no message
    NotSaved,          // one of the three above, but the default database could not be written:
                       // it is used in memory, with a message saying why
    Refused,           // not a regular file, or far too large: left untouched, default database
                       // in memory, with a message
};

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::Loaded;
    QString message; // what the user is told; empty when there is nothing to tell
    QString reason;  // Refused: why the file was not taken
};

// Replaces the database with the file's contents; never fails to the caller: a missing,
// unreadable or too small file is replaced by a default database (the old file kept as backup),
// and the message says so only when it was written.
LoadResult loadDatabase(NamesDatabase& database, const QString& path,
                        const platform::Clock& clock);

// Writes the database to path through the program's file writer, the file's previous contents
// becoming the backup (backupPath): a failed or interrupted save leaves the old file complete.
// The result carries the reason of a failure; the caller reports it.
platform::WriteResult saveDatabase(const NamesDatabase& database, const QString& path);

// The two default groups, each with the placeholder, saved to path.
platform::WriteResult createDefaultDatabase(NamesDatabase& database, const QString& path,
                                            const platform::Clock& clock);

// Adds the groups and persons of another file (groups matched by name, case ignored). Does not
// save. False, and nothing changed, when the file cannot be read.
bool mergeDatabaseFile(NamesDatabase& database, const QString& path, const platform::Clock& clock);

// Renames the file to its backup name, replacing an older backup. False when nothing was renamed.
bool retireFile(const QString& path);

// Removes what saves to path that were killed in earlier runs left beside it.
void removeStaleSaves(const QString& path);

// path with its extension replaced by ".bak" (appended when the name has none).
QString backupPath(const QString& path);
// path with its extension replaced by ext (".old", ".bak"...).
QString withExtension(const QString& path, const QString& ext);

} // namespace cyclora::namesdb
