#pragma once
// The database file's text: one line per group header ("#name") or person record, ";" comments
// and blank lines ignored. Read: CR dropped wherever it stands (in a file without any LF, CR ends
// a line: old Mac line ends), Ctrl-Z ends the file, each line
// UTF-8 or, when it is not valid UTF-8, Windows-1252 (files of the older Windows version).
// Written: UTF-8 without BOM, headers and records only.
#include "namesdb/names_database.h"

#include <QByteArray>
#include <QByteArrayView>

namespace cyclora::namesdb {

// Groups in file order; person lines before the first header are dropped. Empty groups stay
// empty here (loading and merging give them the placeholder).
QList<Group> parseDatabaseText(QByteArrayView data);

// Every group as "#" + name, then its records; each line followed by lineEnd. A line break or
// Ctrl-Z inside a name or record would split or end the file, so each becomes a blank; a record
// that would read as a header, a comment or a blank line is written as storableRecord makes it.
QByteArray formatDatabase(const NamesDatabase& database, QByteArrayView lineEnd = "\r\n");

// The lines of a text file as the reader sees them (Ctrl-Z, BOM, line ends, encoding as above),
// blank ones included. The old files of the import are read this way.
QStringList textLines(QByteArrayView data);

// A line longer than this is no line of a names database (the longest the dialogs make is under
// 300 bytes): a file with one is damaged, or no database at all, and is not parsed.
inline constexpr qsizetype maxStoredLineBytes = 64 * 1024;
// The first line (counted from 1) longer than maxStoredLineBytes, its lines taken as the reader
// takes them: LF ends one, or CR in a text without LF, and CRs inside are not kept; 0 when there
// is none.
qsizetype firstOverlongLine(QByteArrayView data);
// The reason given for such a line.
QString overlongLineError(qsizetype line);

// A database file read without changing anything on disk.
struct DatabaseFileRead {
    enum class Status {
        Ok,
        Missing,
        Refused,    // not a regular file, or larger than platform::maxReadBytes
        Unreadable, // could not be opened or read, or damaged (a line over maxStoredLineBytes)
    };
    Status status = Status::Missing;
    QList<Group> groups;
    QString error; // why, when not Ok
};
DatabaseFileRead readDatabaseFile(const QString& path);

// Something other than a folder exists at path.
bool databaseFileExists(const QString& path);

} // namespace cyclora::namesdb
