#pragma once
// A temporary folder removed after the test, with the file helpers tests use on it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cyclora::testing {

class TempFolder {
public:
    QString path() const { return dir_.path(); }
    // A name inside the folder; an absolute path is taken as it is, so helpers work on either.
    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    QString path(const char* name) const { return path(QString::fromUtf8(name)); }

    // Creates the folders on the way.
    void writeBytes(const QString& name, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(path(name)).path());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // Lines joined with CR LF, each ended by one, as the names database is written.
    void writeLines(const QString& name, const QStringList& lines) const {
        writeBytes(name, crlf(lines));
    }
    QByteArray readBytes(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    bool exists(const QString& name) const { return QFile::exists(path(name)); }

    static QByteArray crlf(const QStringList& lines) {
        QByteArray out;
        for (const QString& line : lines)
            out += line.toUtf8() + "\r\n";
        return out;
    }

private:
    QTemporaryDir dir_;
};

} // namespace cyclora::testing
