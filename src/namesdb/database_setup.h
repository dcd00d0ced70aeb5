#pragma once
// Which database file is current at start, what becomes of a fresh empty.rec that a new
// installation left in the program folder, and the loading of the current file.
#include "namesdb/names_database.h"
#include "platform/message_service.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace cyclora::platform {
class Clock;
}

namespace cyclora::namesdb {

// Asks initialSetupQuestion (Yes, No or Cancel) and gives the answer.
using InitialSetupQuestion = std::function<platform::MessageAnswer()>;

// dbFileName: the stored DB_Name on entry (may be empty), the file that was loaded on return
// (empty when even db.rec was refused: no file is current then).
// Every step that could not be done leaves its files as they were; the returned messages, in
// order, say what the user is to be told (all of them come after the question, if it is asked).
QStringList setUpDatabase(const QString& programFolder, QString& dbFileName,
                          NamesDatabase& database, const platform::Clock& clock,
                          const InitialSetupQuestion& askInitialSetup);

// The start of the message shown when a chosen merge of empty.rec did not happen.
QString mergeFailedText(const QString& emptyPath);

// The caption and text of the question asked when empty.rec meets an existing database.
QString initialSetupCaption();
QString initialSetupQuestion();

} // namespace cyclora::namesdb
