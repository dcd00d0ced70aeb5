#include "namesdb/database_files.h"

#include "namesdb/database_format.h"
#include "namesdb/kept_original.h"
#include "platform/clock.h"
#include "platform/message_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace cyclora::namesdb {

namespace {

namespace fs = std::filesystem;

fs::path fsPath(const QString& path) { return fs::path(QFile::encodeName(path).toStdString()); }

// Atomically replaces whatever is at `to` (a file) with `from`.
bool replaceFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

QString backupLinkName(const QString& backup) {
    return backup + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                 QLatin1Char('0'));
}

// Links left by a save that was killed before it renamed them: each is a second name of a file
// that still exists as the database or its backup.
void removeStaleBackupLinks(const QString& backup) {
    const QFileInfo info(backup);
    const QRegularExpression ours(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(info.fileName()) + QStringLiteral("\\.[0-9a-f]{8}\\.tmp")));
    const QDir folder = info.dir();
    const QStringList candidates = folder.entryList({info.fileName() + QStringLiteral(".*.tmp")},
                                                    QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : candidates) {
        if (ours.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
}

// Makes `backup` hold the current contents of `path`, replacing an older backup in one step, so
// that at every moment both names hold a complete file. A hard link keeps the very file (even an
// unreadable one); where links are not supported, the bytes are copied.
bool keepBackup(const QString& path, const QString& backup) {
    removeStaleBackupLinks(backup);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString linkName = backupLinkName(backup);
        std::error_code error;
        fs::create_hard_link(fsPath(path), fsPath(linkName), error);
        if (error == std::errc::file_exists)
            continue;
        if (error)
            break;
        if (replaceFile(fsPath(linkName), fsPath(backup)))
            return true;
        fs::remove(fsPath(linkName), error);
        return false;
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return false;
    QSaveFile out(backup);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return false;
    return out.commit();
}

void setDefault(NamesDatabase& database, const QDate& today) {
    database.clear();
    database.appendGroup(NamesDatabase::firstGroupName());
    database.appendGroup(NamesDatabase::secondGroupName());
    database.fillEmptyGroups(newPersonRecord(today));
}

} // namespace

QString withExtension(const QString& path, const QString& ext) {
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return (dot >= nameStart ? path.left(dot) : path) + ext;
}

QString backupPath(const QString& path) { return withExtension(path, QStringLiteral(".bak")); }

LoadOutcome loadDatabase(NamesDatabase& database, const QString& path,
                         platform::MessageService& messages, const platform::Clock& clock) {
    if (!databaseFileExists(path)) {
        messages.showMessage(QStringLiteral("Can't find current Names Database ") +
                             QDir::toNativeSeparators(path) + QStringLiteral("\nNew empty DB created"));
        createDefaultDatabase(database, path, clock);
        return LoadOutcome::CreatedMissing;
    }
    database.clear();
    DatabaseFileRead read = readDatabaseFile(path);
    // A file about to be replaced is kept where no later save reaches it.
    if (read.status != DatabaseFileRead::Status::Ok) {
        const QString kept = keepOriginal(path);
        messages.showMessage(QStringLiteral("Problems with current Names Database \nNew empty DB created") +
                             (kept.isEmpty() ? QString()
                                             : QStringLiteral("\nThe file is kept as ") +
                                                   QDir::toNativeSeparators(kept)));
        createDefaultDatabase(database, path, clock);
        return LoadOutcome::CreatedUnreadable;
    }
    if (read.groups.size() < 2) {
        const QString kept = keepOriginal(path);
        createDefaultDatabase(database, path, clock);
        if (!kept.isEmpty())
            messages.showMessage(replacedDatabaseMessage(path, kept));
        return LoadOutcome::CreatedTooSmall;
    }
    database = NamesDatabase(std::move(read.groups));
    database.fillEmptyGroups(newPersonRecord(clock.today()));
    return LoadOutcome::Loaded;
}

bool saveDatabase(const NamesDatabase& database, const QString& path) {
    const QByteArray content = formatDatabase(database);
    if (QFileInfo(path).isDir())
        return false;
    QSaveFile out(path); // a temporary file beside path, renamed over it on commit after fsync
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // On disk before anything else is touched.
    if (out.write(content) != content.size() || !out.flush() || ::fsync(out.handle()) != 0) {
        out.cancelWriting();
        return false;
    }
    const QString backup = backupPath(path);
    // QSaveFile writes through a symbolic link: back up the file it points to.
    const QFileInfo info(path);
    const QString current = info.isSymLink() ? info.canonicalFilePath() : path;
    // A file already named *.bak is its own backup name: it cannot keep one.
    if (databaseFileExists(path) && backup != path && !keepBackup(current, backup)) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

bool createDefaultDatabase(NamesDatabase& database, const QString& path, const platform::Clock& clock) {
    setDefault(database, clock.today());
    return saveDatabase(database, path);
}

bool mergeDatabaseFile(NamesDatabase& database, const QString& path, const platform::Clock& clock) {
    DatabaseFileRead read = readDatabaseFile(path);
    if (read.status != DatabaseFileRead::Status::Ok)
        return false;
    NamesDatabase incoming(std::move(read.groups));
    incoming.fillEmptyGroups(newPersonRecord(clock.today()));
    database.merge(incoming.groups());
    return true;
}

void retireFile(const QString& path) {
    const QString backup = backupPath(path);
    if (backup == path || !databaseFileExists(path))
        return;
    // One atomic rename: when it fails, the older backup is still there.
    replaceFile(fsPath(path), fsPath(backup));
}

} // namespace cyclora::namesdb
