/*
 * Moves the names database between memory and its file and turns each outcome of readDatabaseFile
 * into a LoadResult with the user's message. A default database stands in whenever the file is
 * missing, unreadable, refused or holds fewer than two groups. It holds the two named groups, each
 * with a placeholder dated by the clock. It is written to disk in every case but a refused file.
 * Before an unreadable or too small file is overwritten, keepOriginal sets it aside. That copy is
 * removed again when the new save fails, so the original stays where it was.
 */
#include "namesdb/database_files.h"

#include "namesdb/database_format.h"
#include "namesdb/kept_original.h"
#include "platform/clock.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace cyclora::namesdb {

namespace {

void setDefault(NamesDatabase& database, const QDate& today) {
    database.clear();
    database.appendGroup(NamesDatabase::firstGroupName());
    database.appendGroup(NamesDatabase::secondGroupName());
    database.fillEmptyGroups(newPersonRecord(today));
}

} // namespace

// Only a dot after the last slash counts; e.g. "/home/a.b/names" has its dot in the folder, so
// ".bak" is appended, giving "/home/a.b/names.bak".
QString withExtension(const QString& path, const QString& ext) {
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return (dot >= nameStart ? path.left(dot) : path) + ext;
}

QString backupPath(const QString& path) { return withExtension(path, QStringLiteral(".bak")); }

LoadResult loadDatabase(NamesDatabase& database, const QString& path,
                        const platform::Clock& clock) {
    // Native separators are used only for the text shown to the user; path itself goes unchanged
    // to the readers and writers.
    const QString shownPath = QDir::toNativeSeparators(path);
    const QString problems = QStringLiteral("Problems with current Names Database \n");
    QString message;
    DatabaseFileRead read = readDatabaseFile(path);
    switch (read.status) {
    case DatabaseFileRead::Status::Missing: {
        const platform::WriteResult created = createDefaultDatabase(database, path, clock);
        const QString missing = QStringLiteral("Can't find current Names Database ") + shownPath;
        // A WriteResult tests true on success; on failure its error is appended to the message.
        message = created ? missing + QStringLiteral("\nNew empty DB created")
                          : missing +
                                QStringLiteral("\nA new empty DB could not be "
                                               "saved there: ") +
                                created.error;
        return {created ? LoadOutcome::CreatedMissing : LoadOutcome::NotSaved, message, {}};
    }
    case DatabaseFileRead::Status::Refused:
        // Never replaced: it may be the user's data in a form this program cannot take.
        setDefault(database, clock.today());
        message = problems + shownPath + QStringLiteral(": ") + read.error +
                  QStringLiteral("\nThe file is left as it is; an empty DB is used "
                                 "instead");
        return {LoadOutcome::Refused, message, read.error};
    case DatabaseFileRead::Status::Unreadable: {
        // A file about to be replaced is kept where no later save reaches it.
        const QString kept = keepOriginal(path);
        const platform::WriteResult created = createDefaultDatabase(database, path, clock);
        if (!created && !kept.isEmpty())
            QFile::remove(kept); // not replaced after all
        // The kept file is named only when keepOriginal returned a path.
        message = created ? problems + QStringLiteral("New empty DB created") +
                                (kept.isEmpty() ? QString()
                                                : QStringLiteral("\nThe file is kept as ") +
                                                      QDir::toNativeSeparators(kept))
                          : problems +
                                QStringLiteral("A new empty DB could not be "
                                               "saved: ") +
                                created.error;
        return {created ? LoadOutcome::CreatedUnreadable : LoadOutcome::NotSaved, message, {}};
    }
    case DatabaseFileRead::Status::Ok: break;
    }
    // The first two groups are the fixed ones the editor never renames or deletes, so a file
    // lacking them is replaced. Its message is empty unless the original was kept.
    if (read.groups.size() < 2) {
        const QString kept = keepOriginal(path);
        const platform::WriteResult created = createDefaultDatabase(database, path, clock);
        if (created) {
            if (!kept.isEmpty())
                message = replacedDatabaseMessage(path, kept);
            return {LoadOutcome::CreatedTooSmall, message, {}};
        }
        if (!kept.isEmpty())
            QFile::remove(kept); // not replaced after all
        message = problems +
                  QStringLiteral("It holds fewer than two groups, and a new "
                                 "empty DB could not be saved: ") +
                  created.error;
        return {LoadOutcome::NotSaved, message, {}};
    }
    // Every group gets a placeholder if it has no person, as the editing operations expect of each
    // group.
    database = NamesDatabase(std::move(read.groups));
    database.fillEmptyGroups(newPersonRecord(clock.today()));
    return {LoadOutcome::Loaded, {}, {}};
}

platform::WriteResult saveDatabase(const NamesDatabase& database, const QString& path) {
    // A file already named *.bak is its own backup name: the writer then keeps none.
    return platform::writeFile(path, formatDatabase(database), {backupPath(path)});
}

platform::WriteResult createDefaultDatabase(NamesDatabase& database, const QString& path,
                                            const platform::Clock& clock) {
    // The database is reset before saving, so a failed save still leaves the default database in
    // memory, as NotSaved reports.
    setDefault(database, clock.today());
    return saveDatabase(database, path);
}

bool mergeDatabaseFile(NamesDatabase& database, const QString& path, const platform::Clock& clock) {
    // Any status but Ok returns before the database is touched.
    DatabaseFileRead read = readDatabaseFile(path);
    if (read.status != DatabaseFileRead::Status::Ok)
        return false;
    NamesDatabase incoming(std::move(read.groups));
    // Placeholders go into empty incoming groups before the merge, so merged groups follow the
    // same rule as loaded ones.
    incoming.fillEmptyGroups(newPersonRecord(clock.today()));
    database.merge(incoming.groups());
    return true;
}

bool retireFile(const QString& path) {
    const QString backup = backupPath(path);
    // A path already ending in ".bak" is its own backup name, e.g. "names.bak", and renaming it
    // onto itself is refused.
    if (backup == path || !databaseFileExists(path))
        return false;
    // One atomic rename: when it fails, the older backup is still there.
    return std::rename(QFile::encodeName(path).constData(),
                       QFile::encodeName(backup).constData()) == 0;
}

void removeStaleSaves(const QString& path) {
    // Read once, so both sweeps get the same time.
    const QDateTime started = platform::processStartTime();
    platform::removeStaleTemporaryFiles(path, started);
    platform::removeStaleTemporaryFiles(backupPath(path), started);
}

} // namespace cyclora::namesdb
