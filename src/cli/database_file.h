#pragma once
// The names database a command reads: --db, else DB_Name of the settings store when it names an
// existing file, else db.rec in the program folder; before the window's first start has made
// db.rec, the fresh database the installation ships (empty.rec). Commands only read it: no file
// changes. With --verbose the file chosen is named on stderr.
#include "cli/cli_args.h"
#include "namesdb/names_database.h"

#include <QString>

namespace cyclora::cli {

QString databasePathFromArgs(const CliArgs& args);
// The database at path, empty groups filled as the window fills them; throws CliError when the
// file is missing or cannot be read.
namesdb::NamesDatabase readNamesDatabase(const QString& path);

} // namespace cyclora::cli
