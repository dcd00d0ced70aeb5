#include "namesdb/database_setup.h"

#include "namesdb/database_files.h"
#include "namesdb/database_format.h"
#include "platform/message_service.h"

#include <QFile>
#include <QFileInfo>

namespace cyclora::namesdb {

namespace {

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

} // namespace

QString initialSetupCaption() { return QStringLiteral("Initial DB setup"); }

QString initialSetupQuestion() {
    return QStringLiteral("Previous version of Names Database was found. \nShould we install a new one?\n\n"
                          "Choose \"Yes\" to install a new empty database\n"
                          "Choose \"No\" to merge old and new databases\n"
                          "Choose \"Cancel\" to keep using old database");
}

void setUpDatabase(const QString& programFolder, QString& dbFileName, NamesDatabase& database,
                   platform::MessageService& messages, const platform::Clock& clock) {
    const QString dbPath = programFolder + QStringLiteral("/db.rec");
    const QString emptyPath = programFolder + QStringLiteral("/empty.rec");
    const QString oldPath = withExtension(dbPath, QStringLiteral(".old"));
    bool merge = false;

    if (!databaseFileExists(dbFileName))
        dbFileName = dbPath;

    // A DB_Name that names empty.rec itself makes it the user's database, not a fresh one.
    const bool freshDatabase = databaseFileExists(emptyPath) &&
                               QFileInfo(emptyPath).canonicalFilePath() !=
                                   QFileInfo(dbFileName).canonicalFilePath();
    if (freshDatabase) {
        if (!databaseFileExists(dbFileName)) {
            QFile::rename(emptyPath, dbFileName);
        } else {
            using platform::MessageAnswer;
            const MessageAnswer answer =
                messages.ask(initialSetupCaption(), initialSetupQuestion(),
                             platform::MessageButtons::YesNoCancel, platform::MessageIcon::Question);
            if (answer == MessageAnswer::Yes) {
                dbFileName = dbPath;
                if (QFileInfo::exists(dbPath)) {
                    moveAsideOldDatabase(oldPath);
                    QFile::rename(dbPath, oldPath);
                }
                QFile::rename(emptyPath, dbPath);
            } else if (answer == MessageAnswer::No) {
                merge = true;
            } else {
                retireFile(emptyPath);
            }
        }
    }

    loadDatabase(database, dbFileName, messages, clock);

    if (merge) {
        mergeDatabaseFile(database, emptyPath, clock);
        saveDatabase(database, dbFileName);
        retireFile(emptyPath);
    }
}

} // namespace cyclora::namesdb
