#include "namesdb/old_database_import.h"

#include "namesdb/database_format.h"
#include "namesdb/person_record.h"

#include <QDir>
#include <QFile>

namespace cyclora::namesdb {

namespace {

// False with the reason when the file exists but cannot be read.
bool importInto(PersonSet& persons, const QString& path, OldImportResult& result) {
    if (!databaseFileExists(path))
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QStringList records;
    for (const QString& line : textLines(data)) {
        if (!line.isEmpty())
            records.append(storableRecord(line));
    }
    persons.insertAll(PersonSet::fromRecords(std::move(records)));
    ++result.filesRead;
    return true;
}

} // namespace

OldImportResult importOldDatabase(NamesDatabase& database, const QString& folder) {
    OldImportResult result;
    const QDir dir(folder);
    const char* names[] = {oldPersonsFileName, oldCelebritiesFileName};
    for (qsizetype group = 0; group < 2 && group < database.groupCount(); ++group) {
        if (!importInto(database.group(group).persons,
                        dir.filePath(QString::fromLatin1(names[group])), result))
            break;
    }
    return result;
}

} // namespace cyclora::namesdb
