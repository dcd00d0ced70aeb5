#pragma once
// A temporary program folder, scripted message boxes and a clock fixed on 7 March 2005.
#include "platform/clock.h"
#include "platform/scripted_messages.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

inline QString s(const char* text) { return QString::fromUtf8(text); }

class NamesDbTest : public ::testing::Test {
protected:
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

    // What newPersonRecord gives on the fixed day.
    static QString placeholder() { return s("New person|07.03.2005|M"); }

    cyclora::testing::TempFolder dir_;
    cyclora::platform::ScriptedMessages messages_;
    cyclora::platform::FixedClock clock_{QDateTime(QDate(2005, 3, 7), QTime(10, 0))};
};
