/*
 * Gives names database tests a temporary folder with byte and line helpers, scripted message boxes
 * and a fixed clock, and runs loading and set-up as the program does. load passes the clock to
 * loadDatabase, shows any message the load returns in the scripted boxes, and returns only the
 * outcome. runSetUp answers the set-up's question through the scripted boxes, then shows each text
 * that set-up returns, in order.
 */
#pragma once
// A temporary program folder, scripted message boxes and a clock fixed on 7 March 2005.
#include "namesdb/database_files.h"
#include "namesdb/database_setup.h"
#include "platform/clock.h"
#include "platform/scripted_messages.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

inline QString s(const char* text) { return QString::fromUtf8(text); }

class NamesDbTest : public ::testing::Test {
protected:
    // Both overloads go to TempFolder, which takes an absolute name as it is, so tests may pass
    // either form.
    QString path(const QString& name) const { return dir_.path(name); }
    QString path(const char* name) const { return dir_.path(name); }

    void writeBytes(const char* name, const QByteArray& bytes) const {
        dir_.writeBytes(s(name), bytes);
    }
    void writeLines(const char* name, const QStringList& lines) const {
        dir_.writeLines(s(name), lines);
    }
    QByteArray readBytes(const char* name) const { return dir_.readBytes(s(name)); }
    static QByteArray crlf(const QStringList& lines) {
        return cyclora::testing::TempFolder::crlf(lines);
    }
    bool exists(const char* name) const { return dir_.exists(s(name)); }

    // Loading and set-up as the program does them, their messages shown in the scripted boxes
    // and the set-up's question asked there.
    cyclora::namesdb::LoadOutcome load(cyclora::namesdb::NamesDatabase& database,
                                       const QString& file) {
        const cyclora::namesdb::LoadResult result =
            cyclora::namesdb::loadDatabase(database, file, clock_);
        // An empty message means there is nothing to show, and no box is recorded.
        if (!result.message.isEmpty())
            messages_.showMessage(result.message);
        return result.outcome;
    }
    void runSetUp(const QString& folder, QString& dbFileName,
               cyclora::namesdb::NamesDatabase& database) {
        using namespace cyclora;
        // The lambda is called from within setUpDatabase. Its answer, Yes, No or Cancel, comes
        // from the scripted message boxes.
        const QStringList shown = namesdb::setUpDatabase(folder, dbFileName, database, clock_, [this] {
            return messages_.ask(namesdb::initialSetupCaption(), namesdb::initialSetupQuestion(),
                                 platform::MessageButtons::YesNoCancel,
                                 platform::MessageIcon::Question);
        });
        for (const QString& text : shown)
            messages_.showMessage(text);
    }

    // What newPersonRecord gives on the fixed day.
    static QString placeholder() { return s("New person|07.03.2005|M"); }

    cyclora::testing::TempFolder dir_;
    cyclora::platform::ScriptedMessages messages_;
    cyclora::platform::FixedClock clock_{QDateTime(QDate(2005, 3, 7), QTime(10, 0))};
};
