/*
 * Drives the start-up database setup against a temporary folder and checks three results: the
 * files it leaves, the database name it settles on, and the message boxes it shows. Each case
 * writes record files into the folder, queues an answer where a question is expected, calls
 * runSetUp with a stored name and then reads everything back. A file named empty.rec plays the
 * fresh database. What happens to it depends on whether a current database also exists and on the
 * answer given: Yes, No or Cancel.
 */
#include "namesdb/database_setup.h"
#include "namesdb_fixture.h"

#include "platform/bounded_read.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

using namespace cyclora::namesdb;
using cyclora::platform::MessageAnswer;

namespace {

// The user's own database has two groups with one record each, written with CR LF line ends by
// writeLines.
const QStringList userDb{s("#My profiles"), s("Me|01.01.1980|M"), s("#Celebrities"),
                         s("Old star|01.01.1900|F")};
// The fresh database has an extra group, Extra, and other records in the shared groups, so a merge
// can be told apart from either file alone.
const QStringList freshDb{s("#My profiles"), s("Anna Berg|12.05.1980|F"),
                          s("#Celebrities"), s("New star|02.02.1950|M"),
                          s("#Extra"),       s("Eve|03.03.1990|F")};

} // namespace

class DatabaseSetupTest : public NamesDbTest {
protected:
    // The cases read dbFileName_ afterwards and expect it to hold the name the setup settled on,
    // such as db.rec after a missing stored name.
    void runSetUp(QString dbName) {
        dbFileName_ = std::move(dbName);
        NamesDbTest::runSetUp(dir_.path(), dbFileName_, db_);
    }
    // Gives the loaded group names in their order, so a case can tell whether the fresh, the
    // user's or a merged database was loaded.
    QStringList groupNames() const {
        QStringList names;
        for (const Group& g : db_.groups())
            names.append(g.name);
        return names;
    }
    // Lists only regular files, sorted by name, so a case can assert that nothing else was written
    // or left behind.
    QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files, QDir::Name); }

    QString dbFileName_;
    NamesDatabase db_;
};

// With no stored name and only empty.rec present, the fresh file becomes db.rec byte for byte,
// empty.rec is gone and no box is shown.
TEST_F(DatabaseSetupTest, FirstStartInstallsTheFreshDatabaseWithoutAsking) {
    writeLines("empty.rec", freshDb);
    runSetUp(QString());
    EXPECT_TRUE(messages_.shown().isEmpty());
    EXPECT_EQ(dbFileName_, path("db.rec"));
    EXPECT_EQ(readBytes("db.rec"), crlf(freshDb));
    EXPECT_EQ(files(), QStringList{s("db.rec")});
    EXPECT_EQ(groupNames(), (QStringList{s("My profiles"), s("Celebrities"), s("Extra")}));
}

// The stored name points into a folder that does not exist, so a new db.rec is made with the two
// default groups and one message names it.
TEST_F(DatabaseSetupTest, NoDatabaseAtAllCreatesOne) {
    runSetUp(path("gone/elsewhere.rec"));
    EXPECT_EQ(dbFileName_, path("db.rec"));
    EXPECT_EQ(messages_.texts(), QStringList{s("Can't find current Names Database ") +
                                             path("db.rec") + s("\nNew empty DB created")});
    EXPECT_EQ(groupNames(), (QStringList{s("My profiles"), s("Celebrities")}));
    EXPECT_TRUE(exists("db.rec"));
}

// Cancel on the first run retires empty.rec, so the second run finds no fresh database and asks
// nothing.
TEST_F(DatabaseSetupTest, AsksOnceWhenAFreshDatabaseMeetsAnExistingOne) {
    writeLines("db.rec", userDb);
    writeLines("empty.rec", freshDb);
    messages_.queueAnswer(MessageAnswer::Cancel);
    runSetUp(path("db.rec"));
    ASSERT_EQ(messages_.shown().size(), 1);
    const auto& asked = messages_.shown()[0];
    EXPECT_EQ(asked.caption, s("Initial DB setup"));
    EXPECT_EQ(asked.text,
              s("Previous version of Names Database was found. \nShould we install a new one?\n\n"
                "Choose \"Yes\" to install a new empty database\n"
                "Choose \"No\" to merge old and new databases\n"
                "Choose \"Cancel\" to keep using old database"));
    EXPECT_EQ(asked.buttons, cyclora::platform::MessageButtons::YesNoCancel);
    EXPECT_EQ(asked.icon, cyclora::platform::MessageIcon::Question);

    // Clearing the recorded boxes first makes the emptiness check cover the second run alone.
    messages_.clear();
    runSetUp(path("db.rec"));
    EXPECT_TRUE(messages_.shown().isEmpty()) << "asked only once";
}

// Yes installs the fresh file as db.rec even though the stored name was elsewhere.rec. The
// previous db.rec moves to db.old, and elsewhere.rec keeps its bytes.
TEST_F(DatabaseSetupTest, YesInstallsTheFreshDatabaseAndKeepsTheOldOne) {
    writeLines("db.rec", userDb);
    writeLines("elsewhere.rec", userDb);
    writeLines("empty.rec", freshDb);
    messages_.queueAnswer(MessageAnswer::Yes);
    runSetUp(path("elsewhere.rec"));
    EXPECT_EQ(dbFileName_, path("db.rec"));
    EXPECT_EQ(readBytes("db.rec"), crlf(freshDb));
    EXPECT_EQ(readBytes("db.old"), crlf(userDb));
    EXPECT_EQ(readBytes("elsewhere.rec"), crlf(userDb));
    EXPECT_FALSE(exists("empty.rec"));
    EXPECT_EQ(groupNames(), (QStringList{s("My profiles"), s("Celebrities"), s("Extra")}));
}

// The existing db.old holding oldest moves to db.2.old because db.1.old is taken. db.1.old keeps
// its bytes, and the replaced db.rec takes the name db.old.
TEST_F(DatabaseSetupTest, YesMovesAnExistingDbOldAside) {
    writeLines("db.rec", userDb);
    writeBytes("db.old", "oldest");
    writeBytes("db.1.old", "older");
    writeLines("empty.rec", freshDb);
    messages_.queueAnswer(MessageAnswer::Yes);
    runSetUp(path("db.rec"));
    EXPECT_EQ(readBytes("db.rec"), crlf(freshDb));
    EXPECT_EQ(readBytes("db.old"), crlf(userDb));
    EXPECT_EQ(readBytes("db.1.old"), QByteArray("older"));
    EXPECT_EQ(readBytes("db.2.old"), QByteArray("oldest"));
    EXPECT_FALSE(exists("empty.rec"));
}

// No merges group by group: each shared group gets both files' records in collation order and
// Extra is appended. The current file's previous bytes go to elsewhere.bak, the fresh file
// replaces the existing empty.bak, and no db.rec is made.
TEST_F(DatabaseSetupTest, NoMergesTheFreshDatabaseIntoTheCurrentOne) {
    writeLines("elsewhere.rec", userDb);
    writeLines("empty.rec", freshDb);
    writeBytes("empty.bak", "older");
    messages_.queueAnswer(MessageAnswer::No);
    runSetUp(path("elsewhere.rec"));
    EXPECT_EQ(dbFileName_, path("elsewhere.rec"));
    EXPECT_EQ(readBytes("elsewhere.bak"), crlf(userDb));
    EXPECT_EQ(readBytes("empty.bak"), crlf(freshDb));
    EXPECT_FALSE(exists("empty.rec"));
    EXPECT_FALSE(exists("db.rec"));
    EXPECT_EQ(readBytes("elsewhere.rec"),
              crlf({s("#My profiles"), s("Anna Berg|12.05.1980|F"), s("Me|01.01.1980|M"),
                    s("#Celebrities"), s("New star|02.02.1950|M"), s("Old star|01.01.1900|F"),
                    s("#Extra"), s("Eve|03.03.1990|F")}));
}

// Cancel keeps db.rec as it was and moves empty.rec over the existing empty.bak, leaving exactly
// those two files.
TEST_F(DatabaseSetupTest, CancelRetiresTheFreshDatabase) {
    writeLines("db.rec", userDb);
    writeLines("empty.rec", freshDb);
    writeBytes("empty.bak", "older");
    messages_.queueAnswer(MessageAnswer::Cancel);
    runSetUp(path("db.rec"));
    EXPECT_EQ(readBytes("empty.bak"), crlf(freshDb));
    EXPECT_EQ(readBytes("db.rec"), crlf(userDb));
    EXPECT_EQ(files(), (QStringList{s("db.rec"), s("empty.bak")}));
    EXPECT_EQ(groupNames(), (QStringList{s("My profiles"), s("Celebrities")}));
}

// A stored name that no longer exists falls back to an existing db.rec without a message, and that
// file's records are loaded.
TEST_F(DatabaseSetupTest, AMissingStoredDatabaseFallsBackToDbRec) {
    writeLines("db.rec", userDb);
    runSetUp(path("deleted.rec"));
    EXPECT_EQ(dbFileName_, path("db.rec"));
    EXPECT_TRUE(messages_.shown().isEmpty());
    EXPECT_EQ(db_.group(0).persons.records(), QStringList{s("Me|01.01.1980|M")});
}

// empty.rec counts as fresh only when it is not the stored current name; here it is loaded as the
// user's database and nothing is moved.
TEST_F(DatabaseSetupTest, AStoredDatabaseNamedEmptyRecIsNotAFreshOne) {
    writeLines("empty.rec", userDb);
    runSetUp(path("empty.rec"));
    EXPECT_TRUE(messages_.shown().isEmpty());
    EXPECT_EQ(dbFileName_, path("empty.rec"));
    EXPECT_EQ(files(), QStringList{s("empty.rec")});
}

// A DB_Name naming a FIFO or a file over the limit stayed current, and the first OK replaced it
// (or hung on the FIFO): db.rec takes its place, and when db.rec is refused too, no file does.
TEST_F(DatabaseSetupTest, ARefusedStoredDatabaseNeverBecomesCurrent) {
    // This makes a FIFO that nothing writes to; mkfifo returns 0 on success.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.rec")).constData(), 0600), 0);
    {
        // The file is extended by resize to one byte above the bounded read limit.
        QFile huge(path("huge.rec"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(cyclora::platform::maxReadBytes + 1));
    }
    writeLines("db.rec", userDb);
    // Both refused names are handled the same way: db.rec becomes current, and one message begins
    // with the refused path and ends saying db.rec is used instead.
    for (const char* refused : {"fifo.rec", "huge.rec"}) {
        SCOPED_TRACE(refused);
        messages_.clear();
        runSetUp(path(refused));
        EXPECT_EQ(dbFileName_, path("db.rec"));
        ASSERT_EQ(messages_.texts().size(), 1);
        EXPECT_TRUE(messages_.texts()[0].startsWith(s("Problems with current Names Database \n") +
                                                    path(refused) + s(": ")));
        EXPECT_TRUE(messages_.texts()[0].endsWith(s("The file is left as it is; ") +
                                                  path("db.rec") + s(" is used instead")));
        EXPECT_EQ(db_.group(0).persons.records(), QStringList{s("Me|01.01.1980|M")});
    }
    // The oversized file keeps its size, so it was neither truncated nor rewritten.
    EXPECT_EQ(QFileInfo(path("huge.rec")).size(), cyclora::platform::maxReadBytes + 1);

    // With db.rec replaced by a FIFO too, no file is usable: the name is cleared, two messages
    // appear and only the default groups are built.
    QFile::remove(path("db.rec"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("db.rec")).constData(), 0600), 0);
    messages_.clear();
    runSetUp(path("huge.rec"));
    EXPECT_TRUE(dbFileName_.isEmpty());
    EXPECT_EQ(messages_.texts().size(), 2);
    EXPECT_EQ(groupNames(), (QStringList{s("My profiles"), s("Celebrities")}));
    EXPECT_EQ(files(), (QStringList{s("huge.rec")})) << "nothing written, the FIFOs as they were";
}
