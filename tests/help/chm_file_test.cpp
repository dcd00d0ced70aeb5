// The help file reader against damaged and crafted files: a stored length never sizes a buffer
// beyond what the file can hold, and what is no regular file is never opened.
#include "crafted_chm.h"
#include "help_viewer/chm_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>

using cyclora::help::ChmFile;

namespace {

QString written(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("help.chm"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

} // namespace

TEST(ChmFile, ReadsAMadeFile) {
    const QTemporaryDir dir;
    const ChmFile file(written(dir, crafted::chmFile({
                                        {"/#SYSTEM", crafted::systemObject("Made", "html/a.htm")},
                                        {"/html/a.htm", "<html>a</html>"},
                                        {"/html/empty.htm", ""},
                                    })));
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(file.title(), QStringLiteral("Made"));
    EXPECT_EQ(file.defaultTopic(), QStringLiteral("/html/a.htm"));
    EXPECT_EQ(file.read(QStringLiteral("/HTML/A.htm")), QByteArray("<html>a</html>"));
    EXPECT_EQ(file.read(QStringLiteral("/html/empty.htm")), QByteArray());
    EXPECT_EQ(file.files(), (QStringList{QStringLiteral("/html/a.htm"),
                                         QStringLiteral("/html/empty.htm")}));
}

// A huge stored length ended the program in bad_alloc at F1.
TEST(ChmFile, AStoredLengthTheFileCannotHoldIsNotRead) {
    const QTemporaryDir dir;
    const quint64 huge = quint64{1} << 60;
    const ChmFile file(written(dir, crafted::chmFile({
                                        {"/#SYSTEM", "\3\0\0\0", huge},
                                        {"/html/huge.htm", "<html>", huge},
                                        {"/html/past.htm", "<html>", 1 << 20},
                                        {"/html/a.htm", "<html>a</html>"},
                                    })));
    ASSERT_TRUE(file.isOpen());
    for (const char* path : {"/html/huge.htm", "/html/past.htm"}) {
        EXPECT_TRUE(file.contains(QString::fromLatin1(path)));
        EXPECT_EQ(file.read(QString::fromLatin1(path)), std::nullopt) << path;
    }
    EXPECT_EQ(file.title(), QString());
    EXPECT_EQ(file.read(QStringLiteral("/html/a.htm")), QByteArray("<html>a</html>"));
}

TEST(ChmFile, WhatIsNoRegularFileIsNotOpened) {
    const QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("help.chm"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, QStringLiteral("/dev/zero"), dir.path()}) {
        const ChmFile file(path); // returns at once: nothing is opened
        EXPECT_FALSE(file.isOpen()) << path.toStdString();
        EXPECT_EQ(file.read(QStringLiteral("/html/a.htm")), std::nullopt);
    }
}

// chmlib follows the chunk numbers of the directory as stored: a listing chunk naming itself as
// the next one kept it listing (and the list growing) for ever.
TEST(ChmFile, ADirectoryThatLeadsInACircleIsNotOpened) {
    const QTemporaryDir dir;
    QByteArray bytes = crafted::chmFile({{"/html/a.htm", "<html>a</html>"}});
    constexpr qsizetype nextChunk = 0x60 + 0x54 + 16; // of the one listing chunk
    ASSERT_EQ(bytes.mid(nextChunk - 16, 4), QByteArray("PMGL"));
    for (const qint32 next : {0, 5}) {
        qToLittleEndian(next, bytes.data() + nextChunk);
        EXPECT_FALSE(ChmFile(written(dir, bytes)).isOpen()) << next;
    }
}
