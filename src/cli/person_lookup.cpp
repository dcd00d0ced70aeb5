// The date of birth a command works on: --birth, or a person of the names database.
#include "cli/cli_args.h"
#include "cli/database_file.h"
#include "cli/standard_output.h"
#include "namesdb/collation.h"
#include "namesdb/database_format.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"

#include <QDate>
#include <QDir>

namespace cyclora::cli {

namespace {

std::string text(const QString& s) { return s.toStdString(); }

const char* const missingDatabaseHint = " (--db FILE names one; --birth DATE needs none)";

// Reads DB_Name under the program's key. A missing key, or any std::exception while opening the
// store, gives an empty path.
QString storedDatabasePath() {
    try {
        platform::SettingsStore store(platform::SettingsStore::defaultFilePath(),
                                      platform::SettingsStore::Leftovers::Keep);
        platform::RegistryKey key(store);
        if (!key.openKey(QString::fromLatin1(platform::RegistryKey::programKey), false))
            return {};
        return key.readString(QStringLiteral("DB_Name"));
    } catch (const std::exception&) { // an unreadable store is no store
        return {};
    }
}

} // namespace

// A missing file and every other non-Ok status become CliErrors naming the native path. Empty
// groups get a new person dated today before the database is returned.
namesdb::NamesDatabase readNamesDatabase(const QString& path) {
    namesdb::DatabaseFileRead read = namesdb::readDatabaseFile(path);
    if (read.status == namesdb::DatabaseFileRead::Status::Missing)
        throw CliError("no names database at " + text(QDir::toNativeSeparators(path)) +
                       missingDatabaseHint);
    if (read.status != namesdb::DatabaseFileRead::Status::Ok)
        throw CliError("cannot read the names database " + text(QDir::toNativeSeparators(path)) +
                       ": " + text(read.error));
    namesdb::NamesDatabase database(std::move(read.groups));
    database.fillEmptyGroups(namesdb::newPersonRecord(QDate::currentDate()));
    return database;
}

namespace {

// Looks in order at the stored path, db.rec in the program folder, that folder's empty.rec, and
// the shipped empty.rec. When none exists, the db.rec path is returned, so the later error names
// it.
QString defaultDatabasePath() {
    const QString stored = storedDatabasePath();
    if (namesdb::databaseFileExists(stored))
        return stored;
    const platform::ProgramFolder folder = platform::programFolder();
    const QString database = folder.file(QStringLiteral("db.rec"));
    if (namesdb::databaseFileExists(database))
        return database;
    // The window turns empty.rec into db.rec at its first start; until then the commands answer
    // from the fresh database: the copy waiting in the program folder, else the shipped one.
    for (const QString& fresh : {folder.file(QStringLiteral("empty.rec")),
                                 folder.shippedFile(QStringLiteral("empty.rec"))})
        if (namesdb::databaseFileExists(fresh))
            return fresh;
    return database;
}

} // namespace

// --db is used as given, without checking that it exists. --verbose echoes the chosen path to
// stderr.
QString databasePathFromArgs(const CliArgs& args) {
    const auto db = args.value("--db");
    const QString path = db ? QString::fromStdString(*db) : defaultDatabasePath();
    if (args.flag("--verbose"))
        writeError({"cyclora-cli: names database ", text(QDir::toNativeSeparators(path)), "\n"});
    return path;
}

// Option names come from options, so one set of rules serves every command: a birth date excludes
// a person, a group needs a person, and a name goes only with a birth date. With a birth date, the
// result has that date, the name or an empty one, and no group.
ChosenPerson personFromArgs(const CliArgs& args, const PersonOptions& options) {
    const std::string birthOption(options.birth);
    const std::string nameOption(options.name);
    const std::string personOption(options.person);
    const std::string groupOption(options.group);
    const auto birth = args.value(birthOption);
    const auto person = args.value(personOption);
    if (birth && person)
        throw UsageError(birthOption + " and " + personOption +
                         " cannot go together: give one of them");
    if (!person && args.value(groupOption))
        throw UsageError(groupOption + " goes with " + personOption);
    if (!person && options.dbOnlyWithPerson && args.value("--db"))
        throw UsageError("--db goes with " + personOption);
    if (birth)
        return {parseDateArgument(*birth), args.value(nameOption).value_or(std::string()), {}};
    if (!person)
        throw UsageError(birthOption + " DATE or " + personOption + " NAME is required");
    if (args.value(nameOption))
        throw UsageError(nameOption + " goes with " + birthOption +
                         " (a person of the database has a name)");

    const QString path = databasePathFromArgs(args);
    const namesdb::NamesDatabase database = readNamesDatabase(path);
    const QString wanted = QString::fromStdString(*person);
    qsizetype first = 0;
    // The search spans every group by default. For a database with no groups, last is -1, the loop
    // does nothing, and "no person" is thrown.
    qsizetype last = database.groupCount() - 1;
    std::string where = " in the names database " + text(QDir::toNativeSeparators(path));
    if (const auto group = args.value(groupOption)) {
        // A negative index from findGroup means no such group.
        first = last = database.findGroup(QString::fromStdString(*group));
        if (first < 0)
            throw CliError("no group '" + *group + "'" + where);
        where = " in group '" + text(database.group(first).name) + "'" + where;
    }
    // The first case-insensitive match, in group order, decides. If its date of birth is invalid,
    // the lookup throws instead of trying a later person with the same name.
    for (qsizetype g = first; g <= last; ++g) {
        for (const namesdb::Person& found : database.group(g).persons) {
            if (!namesdb::equalIgnoringCase(found.name(), wanted))
                continue;
            const QString name = found.name().toString();
            if (const auto born = found.birthDate())
                return {*born, text(name), text(database.group(g).name)};
            throw CliError("the date of birth of '" + text(name) + "'" + where +
                           " is not valid: " + text(found.birthDateProblem()));
        }
    }
    throw CliError("no person '" + *person + "'" + where);
}

} // namespace cyclora::cli
