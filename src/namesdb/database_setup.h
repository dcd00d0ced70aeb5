#pragma once
// Which database file is current at start, what becomes of a fresh empty.rec that a new
// installation left in the program folder, and the loading of the current file.
#include "namesdb/names_database.h"

#include <QString>

namespace cyclora::platform {
class Clock;
class MessageService;
} // namespace cyclora::platform

namespace cyclora::namesdb {

// dbFileName: the stored DB_Name on entry (may be empty), the file that was loaded on return.
// Every step that could not be done is reported and leaves its files as they were.
void setUpDatabase(const QString& programFolder, QString& dbFileName, NamesDatabase& database,
                   platform::MessageService& messages, const platform::Clock& clock);

// The start of the message shown when a chosen merge of empty.rec did not happen.
QString mergeFailedText(const QString& emptyPath);

// The caption and text of the question asked when empty.rec meets an existing database.
QString initialSetupCaption();
QString initialSetupQuestion();

} // namespace cyclora::namesdb
