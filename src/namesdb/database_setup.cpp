#include "namesdb/database_setup.h"

#include "namesdb/database_files.h"
#include "namesdb/database_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace cyclora::namesdb {

namespace {

bool folderWritable(const QString& folder) {
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

// db.old is taken: move it to the first free db.N.old, so that nothing is lost and the fresh
// database can still be installed.
void moveAsideOldDatabase(const QString& oldPath) {
    if (!QFileInfo::exists(oldPath))
        return;
    const QString stem = oldPath.chopped(4); // without ".old"
    for (int n = 1; n < 10000; ++n) {
        const QString free = stem + QStringLiteral(".%1.old").arg(n);
        if (!QFileInfo::exists(free)) {
            QFile::rename(oldPath, free);
            return;
        }
    }
}

// The answer Yes: db.rec becomes db.old and empty.rec becomes db.rec, or, when either step fails,
// everything stays as it was (and the question comes again at the next start).
bool installFreshDatabase(const QString& dbPath, const QString& emptyPath, const QString& oldPath,
                          QStringList& messages) {
    const bool hadDatabase = QFileInfo::exists(dbPath);
    if (hadDatabase) {
        moveAsideOldDatabase(oldPath);
        if (!QFile::rename(dbPath, oldPath)) {
            messages.append(QStringLiteral("The new Names Database could not be installed: %1 "
                                           "could not be renamed")
                                .arg(QDir::toNativeSeparators(dbPath)));
            return false;
        }
    }
    if (QFile::rename(emptyPath, dbPath))
        return true;
    if (hadDatabase)
        QFile::rename(oldPath, dbPath);
    messages.append(QStringLiteral("The new Names Database could not be installed: %1 could "
                                   "not be renamed")
                        .arg(QDir::toNativeSeparators(emptyPath)));
    return false;
}

} // namespace

QString initialSetupCaption() { return QStringLiteral("Initial DB setup"); }

QString initialSetupQuestion() {
    return QStringLiteral(
        "Previous version of Names Database was found. \nShould we install a new one?\n\n"
        "Choose \"Yes\" to install a new empty database\n"
        "Choose \"No\" to merge old and new databases\n"
        "Choose \"Cancel\" to keep using old database");
}

QStringList setUpDatabase(const QString& programFolder, QString& dbFileName,
                          NamesDatabase& database, const platform::Clock& clock,
                          const InitialSetupQuestion& askInitialSetup) {
    QStringList messages;
    const QString dbPath = programFolder + QStringLiteral("/db.rec");
    const QString emptyPath = programFolder + QStringLiteral("/empty.rec");
    const QString oldPath = withExtension(dbPath, QStringLiteral(".old"));
    bool merge = false;

    if (!databaseFileExists(dbFileName))
        dbFileName = dbPath;
    removeStaleSaves(dbFileName);
    if (dbFileName != dbPath)
        removeStaleSaves(dbPath);

    // A DB_Name that names empty.rec itself makes it the user's database, not a fresh one.
    const bool freshDatabase =
        databaseFileExists(emptyPath) &&
        QFileInfo(emptyPath).canonicalFilePath() != QFileInfo(dbFileName).canonicalFilePath();
    if (freshDatabase) {
        if (!databaseFileExists(dbFileName)) {
            // A program folder that takes no changes still has its shipped database: used where
            // it is, it also names itself as the user's database from now on.
            if (!QFile::rename(emptyPath, dbFileName))
                dbFileName = emptyPath;
        } else if (folderWritable(programFolder)) {
            // Each answer moves empty.rec; where nothing can be moved the question would only
            // come back at every start, so it is not asked there.
            using platform::MessageAnswer;
            const MessageAnswer answer = askInitialSetup();
            if (answer == MessageAnswer::Yes) {
                if (installFreshDatabase(dbPath, emptyPath, oldPath, messages))
                    dbFileName = dbPath;
            } else if (answer == MessageAnswer::No) {
                merge = true;
            } else {
                retireFile(emptyPath);
            }
        }
    }

    LoadResult loaded = loadDatabase(database, dbFileName, clock);
    // A refused file never becomes current, so no save replaces it: db.rec takes its place, and
    // where db.rec itself is refused the database has no file until one is chosen.
    if (loaded.outcome == LoadOutcome::Refused && dbFileName != dbPath) {
        messages.append(QStringLiteral("Problems with current Names Database \n%1: %2\n"
                                       "The file is left as it is; %3 is used instead")
                            .arg(QDir::toNativeSeparators(dbFileName), loaded.reason,
                                 QDir::toNativeSeparators(dbPath)));
        dbFileName = dbPath;
        loaded = loadDatabase(database, dbFileName, clock);
    }
    if (!loaded.message.isEmpty())
        messages.append(loaded.message);
    if (loaded.outcome == LoadOutcome::Refused)
        dbFileName.clear();

    if (merge) {
        // empty.rec is put aside only once its persons are safely in the saved database.
        if (loaded.outcome != LoadOutcome::Loaded) {
            messages.append(mergeFailedText(emptyPath) +
                            QStringLiteral("the current Names Database could not be loaded"));
        } else if (!mergeDatabaseFile(database, emptyPath, clock)) {
            messages.append(mergeFailedText(emptyPath) + QStringLiteral("it could not be read"));
        } else if (const platform::WriteResult saved = saveDatabase(database, dbFileName); !saved) {
            messages.append(mergeFailedText(emptyPath) + saved.error);
        } else {
            retireFile(emptyPath);
        }
    }
    return messages;
}

QString mergeFailedText(const QString& emptyPath) {
    return QStringLiteral(
               "The new Names Database %1 was not merged, and stays for the next start: ")
        .arg(QDir::toNativeSeparators(emptyPath));
}

} // namespace cyclora::namesdb
