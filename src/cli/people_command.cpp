// cyclora-cli people: the names database as it would be written, with LF line ends.
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/database_file.h"
#include "cli/standard_output.h"
#include "namesdb/database_format.h"

#include <QDate>
#include <QDir>

namespace cyclora::cli {

// A missing, refused or unreadable file exits with 2. A file with fewer than two groups exits with
// 1 and prints nothing to standard output, for example "holds 1 group(s)". The database is read,
// filled and formatted the same way as in readNamesDatabase, so the output depends on today's date
// when a group is empty.
int runPeople(const std::vector<std::string>& argv) {
    const CliArgs args(argv, *findCommand("people"));
    const QString path = databasePathFromArgs(args);
    const std::string shownPath = QDir::toNativeSeparators(path).toStdString();
    namesdb::DatabaseFileRead read = namesdb::readDatabaseFile(path);
    switch (read.status) {
    case namesdb::DatabaseFileRead::Status::Missing:
        writeError({"cyclora-cli: no names database at ", shownPath, " (--db FILE names one)\n"});
        return 2;
    case namesdb::DatabaseFileRead::Status::Refused:
    case namesdb::DatabaseFileRead::Status::Unreadable:
        writeError({"cyclora-cli: cannot read the names database ", shownPath, ": ",
                    read.error.toStdString(), "\n"});
        return 2;
    case namesdb::DatabaseFileRead::Status::Ok: break;
    }
    if (read.groups.size() < 2) {
        writeError(
            {"cyclora-cli: ", shownPath, " holds ", std::to_string(read.groups.size()),
             " group(s); a names database has at least two (the program would replace it)\n"});
        return 1;
    }
    namesdb::NamesDatabase database(std::move(read.groups));
    database.fillEmptyGroups(namesdb::newPersonRecord(QDate::currentDate()));
    const QByteArray text = namesdb::formatDatabase(database, "\n");
    writeOut({std::string_view(text.constData(), static_cast<std::size_t>(text.size()))});
    // The exit status is that of standard output, so a failed write is reported after the text.
    return finishStandardOutput();
}

} // namespace cyclora::cli
