// The names database on a full disk, in a read-only folder, and as files the reader must refuse:
// every message tells what really happened, and nothing is renamed after a failure.
#include "file_faults.h"
#include "namesdb/database_files.h"
#include "namesdb/database_format.h"
#include "namesdb/database_setup.h"
#include "namesdb_fixture.h"
#include "platform/bounded_read.h"

#include <QDir>

#include <sys/stat.h>

using namespace cyclora::namesdb;
using cyclora::platform::MessageAnswer;

namespace {

const QStringList userDb{s("#My profiles"), s("Me|01.01.1980|M"), s("#Celebrities"),
                         s("Star|01.01.1900|F")};
const QStringList freshDb{s("#My profiles"), s("Anna|12.05.1980|F"), s("#Celebrities"),
                          s("New|02.02.1950|M")};

class DatabaseFaultsTest : public NamesDbTest {
protected:
    static void put(const QString& file, const QByteArray& bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    NamesDatabase db_;
};

} // namespace

TEST_F(DatabaseFaultsTest, SaveOnAFullDiskFailsAndLeavesFileAndBackup) {
    faults::FullFolder full;
    const QString file = full.filePath(s("db.rec"));
    put(file, crlf(userDb));
    put(full.filePath(s("db.bak")), "older");
    db_ = NamesDatabase(parseDatabaseText(crlf(freshDb)));
    full.fill();
    const cyclora::platform::WriteResult saved = saveDatabase(db_, file);
    full.lift();
    EXPECT_FALSE(saved);
    EXPECT_EQ(faults::contents(file), crlf(userDb));
    EXPECT_EQ(faults::contents(full.filePath(s("db.bak"))), QByteArray("older"));
    EXPECT_EQ(faults::strayFiles(full.path(), {s("db.rec"), s("db.bak")}), QStringList());
}

// "New empty DB created" was shown although no file could be made.
TEST_F(DatabaseFaultsTest, ANewDatabaseThatCannotBeSavedIsNotCalledCreated) {
    faults::FullFolder full;
    full.fill();
    QString dbName;
    runSetUp(full.path(), dbName, db_);
    full.lift();
    ASSERT_EQ(messages_.texts().size(), 1);
    const QString shown = messages_.texts()[0];
    EXPECT_TRUE(
        shown.startsWith(s("Can't find current Names Database ") + full.filePath(s("db.rec"))));
    EXPECT_FALSE(shown.contains(s("New empty DB created"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(s("could not be saved"))) << shown.toStdString();
    EXPECT_FALSE(QFileInfo::exists(full.filePath(s("db.rec"))));
    EXPECT_EQ(db_.groupCount(), 2) << "the program still works on an empty database";
}

TEST_F(DatabaseFaultsTest, AMergeThatCannotBeSavedKeepsEmptyRecAndSaysSo) {
    faults::FullFolder full;
    put(full.filePath(s("db.rec")), crlf(userDb));
    put(full.filePath(s("empty.rec")), crlf(freshDb));
    full.fill();
    messages_.queueAnswer(MessageAnswer::No);
    QString dbName = full.filePath(s("db.rec"));
    runSetUp(full.path(), dbName, db_);
    full.lift();
    ASSERT_EQ(messages_.shown().size(), 2) << "the question, then the failure";
    EXPECT_TRUE(messages_.texts()[1].startsWith(mergeFailedText(full.filePath(s("empty.rec")))));
    EXPECT_EQ(faults::contents(full.filePath(s("empty.rec"))), crlf(freshDb));
    EXPECT_FALSE(QFileInfo::exists(full.filePath(s("empty.bak"))));
    EXPECT_EQ(faults::contents(full.filePath(s("db.rec"))), crlf(userDb));
}

// A database in a folder the user may not write to, the file itself writable: the save went to a
// temporary file that could not be made, and the edits were lost without a word.
TEST_F(DatabaseFaultsTest, ReadOnlyFolderSavesTheDatabaseInPlace) {
    faults::ReadOnlyFolder folder(s("db.rec"), crlf(userDb));
    if (!folder.ready())
        GTEST_SKIP() << "no read-only folder can be made here";
    db_ = NamesDatabase(parseDatabaseText(crlf(freshDb)));
    const cyclora::platform::WriteResult saved = saveDatabase(db_, folder.filePath(s("db.rec")));
    EXPECT_TRUE(saved) << saved.error.toStdString();
    EXPECT_EQ(faults::contents(folder.filePath(s("db.rec"))), crlf(freshDb));
}

// The shipped empty.rec in a program folder that takes no changes: used where it is, and the
// question does not come back at every start.
TEST_F(DatabaseFaultsTest, ReadOnlyProgramFolderUsesTheShippedDatabase) {
    faults::ReadOnlyFolder folder(s("empty.rec"), crlf(freshDb));
    if (!folder.ready())
        GTEST_SKIP() << "no read-only folder can be made here";
    QString dbName;
    runSetUp(folder.path(), dbName, db_);
    EXPECT_TRUE(messages_.shown().isEmpty());
    EXPECT_EQ(dbName, folder.filePath(s("empty.rec")));
    EXPECT_EQ(formatDatabase(db_), crlf(freshDb));

    // The next start, with DB_Name as stored: again no question, no message.
    messages_.clear();
    runSetUp(folder.path(), dbName, db_);
    EXPECT_TRUE(messages_.shown().isEmpty());
    EXPECT_EQ(formatDatabase(db_), crlf(freshDb));
}

// /dev/zero ended in bad_alloc, a FIFO hung, a huge sparse file took gigabytes and was then
// replaced by the default database.
TEST_F(DatabaseFaultsTest, FilesTheReaderRefusesAreLeftUntouched) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.rec")).constData(), 0600), 0);
    {
        QFile sparse(path("huge.rec"));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(cyclora::platform::maxReadBytes + 1));
    }
    for (const QString& file : {path("fifo.rec"), path("huge.rec"), s("/dev/zero")}) {
        messages_.clear();
        EXPECT_EQ(readDatabaseFile(file).status, DatabaseFileRead::Status::Refused)
            << file.toStdString();
        EXPECT_EQ(load(db_, file), LoadOutcome::Refused)
            << file.toStdString();
        EXPECT_EQ(messages_.texts().size(), 1);
        EXPECT_EQ(db_.groupCount(), 2);
    }
    EXPECT_EQ(QFileInfo(path("huge.rec")).size(), cyclora::platform::maxReadBytes + 1);
    EXPECT_FALSE(exists("huge.bak"));
    EXPECT_FALSE(QFileInfo(path("fifo.rec")).isFile() && !QFileInfo(path("fifo.rec")).isSymLink() &&
                 QFileInfo(path("fifo.rec")).size() > 0);
}

// Kills left db.rec.XXXXXX files that nothing removed.
TEST_F(DatabaseFaultsTest, SetUpRemovesLeftoversOfKilledSaves) {
    writeLines("db.rec", userDb);
    const QStringList leftovers{s("db.rec.0123abcd.tmp"), s("db.bak.89abcdef.tmp")};
    for (const QString& name : leftovers) {
        writeBytes(name.toUtf8().constData(), "half");
        ASSERT_TRUE(faults::leftByAnEarlierRun(path(name)));
    }
    QString dbName = path("db.rec");
    runSetUp(dir_.path(), dbName, db_);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{s("db.rec")});
}
