/*
 * Provides the base fixture that the names database tests share. Path helpers resolve bare names
 * inside a fresh temporary folder, and there are writers for raw bytes and CR LF lines plus a
 * reader. Members hold the scripted message boxes and the fixed clock.
 */
#pragma once
// A temporary program folder, scripted message boxes and a clock fixed on 7 March 2005.
#include "platform/clock.h"
#include "platform/scripted_messages.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Decodes as UTF-8, so accented literals in the tests become the intended QString.
inline QString s(const char* text) { return QString::fromUtf8(text); }

class NamesDbTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString path(const char* name) const { return path(s(name)); }

    void writeBytes(const char* name, const QByteArray& bytes) const {
        QFile file(path(name));
        // An ASSERT inside a void helper returns only from the helper, so a failed open marks the
        // test failed but the caller carries on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Lines joined with CR LF, each ended by one.
    void writeLines(const char* name, const QStringList& lines) const {
        writeBytes(name, crlf(lines));
    }
    QByteArray readBytes(const char* name) const {
        QFile file(path(name));
        // A missing or unreadable file reads as the text <missing>, which no expected content
        // equals, so it cannot pass for an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static QByteArray crlf(const QStringList& lines) {
        QByteArray out;
        for (const QString& line : lines)
            out += line.toUtf8() + "\r\n";
        return out;
    }
    bool exists(const char* name) const { return QFile::exists(path(name)); }

    // What newPersonRecord gives on the fixed day.
    static QString placeholder() { return s("New person|07.03.2005|M"); }

    // Each test gets its own QTemporaryDir, removed with its contents when the fixture is
    // destroyed.
    QTemporaryDir dir_;
    cyclora::platform::ScriptedMessages messages_;
    cyclora::platform::FixedClock clock_{QDateTime(QDate(2005, 3, 7), QTime(10, 0))};
};
