#include "namesdb/old_database_import.h"

#include "namesdb/database_format.h"
#include "namesdb/person_record.h"

#include "platform/bounded_read.h"

#include <QDir>

namespace cyclora::namesdb {

namespace {

// The old program's files are often named in capitals (PERSONS.REC): the file of that name in the
// folder whatever its letter case, the exact name first; empty when there is none.
QString findIgnoringCase(const QDir& folder, const QString& name) {
    if (databaseFileExists(folder.filePath(name)))
        return folder.filePath(name);
    const QStringList found =
        folder.entryList({name}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : found) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return {};
}

// False with the reason when the file exists but cannot be read. Read through the bounded reader:
// a FIFO, a device or a huge file is refused instead of read without end.
bool importInto(PersonSet& persons, const QString& path, OldImportResult& result) {
    if (path.isEmpty())
        return true;
    const platform::BoundedRead file = platform::readBoundedFile(path);
    if (file.status == platform::BoundedRead::Status::Missing)
        return true;
    if (file.status != platform::BoundedRead::Status::Ok) {
        result.error = path + QStringLiteral(": ") + file.error;
        return false;
    }
    if (const qsizetype line = firstOverlongLine(file.bytes)) {
        result.error = path + QStringLiteral(": ") + overlongLineError(line);
        return false;
    }
    QStringList records;
    for (const QString& line : textLines(file.bytes)) {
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
                        findIgnoringCase(dir, QString::fromLatin1(names[group])), result))
            break;
    }
    return result;
}

} // namespace cyclora::namesdb
