/*
 * Tests that read, create, replace, save, back up and merge names database files, each run in the
 * fixture's folder with messages_ recording what the user is shown. load reads a database into db_
 * and reports how: loaded as it is, created because the file was missing, replaced because it had
 * fewer than two groups or a line over the limit, or refused. A replaced file's bytes are kept
 * both in the .bak beside it and in a numbered .orig that later saves do not touch. saveDatabase
 * keeps the previous contents in the .bak, and mergeDatabaseFile changes only the database in
 * memory.
 */
#include "namesdb/database_files.h"
#include "namesdb/database_format.h"
#include "namesdb/kept_original.h"
#include "namesdb_fixture.h"

#include <QDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace cyclora::namesdb;

namespace {

// Two groups is the smallest database load keeps as it is; fewer groups make it write a new one.
const QStringList twoGroups{s("#My profiles"), s("Anna Berg|12.05.1980|F"), s("#Celebrities"),
                            s("Bob|01.01.1950|M")};

// The exact bytes load writes when it creates or replaces a database: two groups of one record
// each, CRLF line ends.
QByteArray defaultFile() {
    return "#My profiles\r\nNew person|07.03.2005|M\r\n#Celebrities\r\nNew person|07.03.2005|M\r\n";
}

// A name that exists but cannot be opened as a file, even by root.
bool makeSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // sun_path must hold the name and a terminating zero; address was zero-filled, so the copy
    // below leaves that zero after the name.
    if (fd < 0 || name.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    // bind puts the socket's name in the filesystem; the name stays after close, and that name is
    // all the tests need.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

} // namespace

// db_ is the database each test loads into, saves from or merges into.
class DatabaseFilesTest : public NamesDbTest {
protected:
    NamesDatabase db_;
};

// Both #Celebrities and #Empty have no records, so each gets the placeholder in memory; the file's
// bytes and the missing backup show that load wrote nothing.
TEST_F(DatabaseFilesTest, LoadsAFileAndFillsEmptyGroupsInMemoryOnly) {
    const QStringList lines{s("#My profiles"), s("Anna|01.01.1990|F"), s("#Celebrities"),
                            s("#Empty")};
    writeLines("db.rec", lines);
    EXPECT_EQ(load(db_, path("db.rec")), LoadOutcome::Loaded);
    ASSERT_EQ(db_.groupCount(), 3);
    EXPECT_EQ(db_.group(1).persons.records(), QStringList{placeholder()});
    EXPECT_EQ(db_.group(2).name, s("Empty"));
    EXPECT_EQ(db_.group(2).persons.records(), QStringList{placeholder()});
    EXPECT_TRUE(messages_.shown().isEmpty());
    EXPECT_EQ(readBytes("db.rec"), crlf(lines));
    EXPECT_FALSE(exists("db.bak"));
}

// Each case leaves fewer than two groups: one header, nothing at all, or records that the parser
// drops because no header comes before them.
TEST_F(DatabaseFilesTest, LoadReplacesADatabaseOfFewerThanTwoGroups) {
    struct Case {
        const char* name;
        QByteArray content;
    } const cases[] = {
        {"one group", "#Only\r\nAnn|1\r\n"},
        {"empty file", ""},
        {"persons without a header", "Ann|1\r\nBob|2\r\n"},
    };
    for (const Case& c : cases) {
        writeBytes("db.rec", c.content);
        // Leftovers of the previous case are removed so each case starts without a backup and with
        // number 1 free; otherwise the second case would be kept as db.rec.2.orig and the message
        // would differ.
        QFile::remove(path("db.bak"));
        QFile::remove(path("db.rec.1.orig"));
        messages_.clear();
        EXPECT_EQ(load(db_, path("db.rec")),
                  LoadOutcome::CreatedTooSmall)
            << c.name;
        EXPECT_EQ(readBytes("db.rec"), defaultFile()) << c.name;
        // The replaced bytes reach both the backup and the numbered .orig.
        EXPECT_EQ(readBytes("db.bak"), c.content) << c.name;
        EXPECT_EQ(db_.groupCount(), 2);
        // The user's file is also kept where no later save reaches it, and the user is told.
        EXPECT_EQ(readBytes("db.rec.1.orig"), c.content) << c.name;
        EXPECT_EQ(messages_.texts(),
                  QStringList{replacedDatabaseMessage(path("db.rec"), path("db.rec.1.orig"))});
    }
}

// With db.rec.1.orig taken the replaced file goes to the first free number, 2. The first save then
// moves the default file into db.bak and the second overwrites it again, so only the .orig still
// holds the user's bytes.
TEST_F(DatabaseFilesTest, AReplacedDatabaseIsKeptUnderTheFirstFreeNumberThroughLaterSaves) {
    writeBytes("db.rec.1.orig", "older");
    writeBytes("db.rec", "#Only\r\nAnn|1\r\n");
    load(db_, path("db.rec"));
    EXPECT_EQ(readBytes("db.rec.1.orig"), QByteArray("older"));
    EXPECT_EQ(readBytes("db.rec.2.orig"), QByteArray("#Only\r\nAnn|1\r\n"));
    EXPECT_TRUE(
        messages_.texts().constLast().endsWith(QDir::toNativeSeparators(path("db.rec.2.orig"))));
    ASSERT_TRUE(saveDatabase(db_, path("db.rec")));
    ASSERT_TRUE(saveDatabase(db_, path("db.rec")));
    EXPECT_EQ(readBytes("db.rec.2.orig"), QByteArray("#Only\r\nAnn|1\r\n"));
    EXPECT_NE(readBytes("db.bak"), QByteArray("#Only\r\nAnn|1\r\n"))
        << "the backup alone would have lost it";
}

// No LF anywhere, so each CR ends a line; group 1 holding only Bob shows the split fell between
// the records.
TEST_F(DatabaseFilesTest, CrOnlyLineEndsLoadAsLines) {
    writeBytes("db.rec", "#My profiles\rAnn|01.01.1990|F\r#Celebrities\rBob|01.01.1950|M\r");
    EXPECT_EQ(load(db_, path("db.rec")), LoadOutcome::Loaded);
    ASSERT_EQ(db_.groupCount(), 2);
    EXPECT_EQ(db_.group(1).persons.records(), QStringList{s("Bob|01.01.1950|M")});
    EXPECT_TRUE(messages_.shown().isEmpty());
}

// With no db.rec at all, load writes defaultFile(), makes no backup and shows one message with
// only an Ok button.
TEST_F(DatabaseFilesTest, LoadCreatesAMissingDatabaseWithAMessage) {
    EXPECT_EQ(load(db_, path("db.rec")), LoadOutcome::CreatedMissing);
    ASSERT_EQ(messages_.shown().size(), 1);
    const auto& shown = messages_.shown()[0];
    EXPECT_EQ(shown.text, s("Can't find current Names Database ") + path("db.rec") +
                              s("\nNew empty DB created"));
    EXPECT_EQ(shown.buttons, cyclora::platform::MessageButtons::Ok);
    EXPECT_EQ(readBytes("db.rec"), defaultFile());
    EXPECT_FALSE(exists("db.bak"));
    ASSERT_EQ(db_.groupCount(), 2);
    EXPECT_EQ(db_.group(0).name, s("My profiles"));
    EXPECT_EQ(db_.group(1).name, s("Celebrities"));
}

// Something that is no regular file may be the user's data in a form the program cannot take: it
// is never replaced, and the program works on an empty database meanwhile.
TEST_F(DatabaseFilesTest, LoadLeavesWhatIsNoRegularFileAndSaysSo) {
    // The socket is a name that exists yet cannot be read as a file.
    ASSERT_TRUE(makeSocket(path("db.rec")));
    EXPECT_EQ(load(db_, path("db.rec")), LoadOutcome::Refused);
    ASSERT_EQ(messages_.texts().size(), 1);
    EXPECT_TRUE(messages_.texts()[0].startsWith(s("Problems with current Names Database \n")));
    EXPECT_TRUE(messages_.texts()[0].contains(s("left as it is")));
    EXPECT_FALSE(messages_.texts()[0].contains(s("New empty DB created")));
    EXPECT_FALSE(QFileInfo(path("db.rec")).isFile());
    EXPECT_FALSE(exists("db.bak"));
    // Nothing was written, yet db_ holds the same two groups that a created file would hold.
    EXPECT_EQ(formatDatabase(db_), defaultFile());
}

// Three saves: the first has nothing to back up, each later one moves the contents from before it
// into db.bak.
TEST_F(DatabaseFilesTest, SaveKeepsThePreviousContentsAsBackup) {
    db_ = NamesDatabase(parseDatabaseText(crlf(twoGroups)));
    ASSERT_TRUE(saveDatabase(db_, path("db.rec")));
    EXPECT_EQ(readBytes("db.rec"), crlf(twoGroups));
    EXPECT_FALSE(exists("db.bak")) << "nothing to back up on the first save";

    db_.group(1).persons.insert(s("Cleo|02.02.1960|F"));
    ASSERT_TRUE(saveDatabase(db_, path("db.rec")));
    EXPECT_EQ(readBytes("db.bak"), crlf(twoGroups));
    const QByteArray second = readBytes("db.rec");

    db_.group(1).persons.insert(s("Dan|03.03.1970|M"));
    ASSERT_TRUE(saveDatabase(db_, path("db.rec")));
    EXPECT_EQ(readBytes("db.bak"), second) << "only the contents before the last save";
    // Hidden is included so a left-behind temporary file of any name would be counted; exactly
    // db.rec and db.bak must remain.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "no stray files";
}

TEST_F(DatabaseFilesTest, FailedSaveLeavesTheOldFileAndBackup) {
    writeLines("db.rec", twoGroups);
    writeBytes("db.bak", "older backup");
    db_ = NamesDatabase(parseDatabaseText(crlf(twoGroups)));
    db_.group(0).persons.insert(s("Zed|1"));

    // The backup cannot be made (its name is taken by a folder).
    QFile::remove(path("db.bak"));
    // db.bak becomes a non-empty folder, which a file cannot replace, so the backup step fails and
    // the save must stop before touching db.rec.
    ASSERT_TRUE(QDir(dir_.path()).mkpath(s("db.bak/inside")));
    EXPECT_FALSE(saveDatabase(db_, path("db.rec")));
    EXPECT_EQ(readBytes("db.rec"), crlf(twoGroups));

    // The folder does not exist.
    EXPECT_FALSE(saveDatabase(db_, path("missing/db.rec")));
    // The path is a folder.
    EXPECT_FALSE(saveDatabase(db_, path("db.bak")));
    EXPECT_TRUE(QFileInfo(path("db.bak/inside")).isDir());
}

// backupPath gives x.bak for x.bak itself; the save must still end with the new contents in that
// file.
TEST_F(DatabaseFilesTest, SavingToABakFileKeepsTheFile) {
    writeBytes("x.bak", "old");
    db_ = NamesDatabase(parseDatabaseText(crlf(twoGroups)));
    ASSERT_TRUE(saveDatabase(db_, path("x.bak")));
    EXPECT_EQ(readBytes("x.bak"), crlf(twoGroups));
}

// The link target is relative, so it resolves to real.rec in the same folder. The save writes
// through the link: db.rec stays a link, real.rec gets the new text, and the backup, named after
// db.rec, holds the linked file's old contents.
TEST_F(DatabaseFilesTest, SavingThroughALinkBacksUpTheLinkedFile) {
    writeLines("real.rec", twoGroups);
    ASSERT_TRUE(QFile::link(s("real.rec"), path("db.rec")));
    db_ = NamesDatabase(parseDatabaseText(crlf(twoGroups)));
    db_.group(0).persons.insert(s("Zed|1"));
    ASSERT_TRUE(saveDatabase(db_, path("db.rec")));
    EXPECT_TRUE(QFileInfo(path("db.rec")).isSymLink());
    EXPECT_EQ(readBytes("real.rec"), formatDatabase(db_));
    EXPECT_EQ(readBytes("db.bak"), crlf(twoGroups));
}

TEST_F(DatabaseFilesTest, BackupAndOtherNames) {
    struct Case {
        const char* path;
        const char* backup;
    } const cases[] = {
        {"/p/db.rec", "/p/db.bak"}, {"/p/my.db.rec", "/p/my.db.bak"}, {"/p/db", "/p/db.bak"},
        {"/p.d/db", "/p.d/db.bak"}, {"/p/db.", "/p/db.bak"},          {"/p/db.bak", "/p/db.bak"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(backupPath(s(c.path)), s(c.backup)) << c.path;
    EXPECT_EQ(withExtension(s("/p/db.rec"), s(".old")), s("/p/db.old"));
}

// Group names and records are matched ignoring case: #celebrities and #MY PROFILES join the
// existing groups, BOB|01.01.1950|m is taken as the Bob already held and keeps the existing
// spelling, and #New is appended as a third group. The empty #MY PROFILES adds the placeholder to
// group 0.
TEST_F(DatabaseFilesTest, MergeAddsGroupsAndPersonsCaseIgnored) {
    db_ = NamesDatabase(parseDatabaseText(crlf(
        {s("#My profiles"), s("Anna|01.01.1990|F"), s("#Celebrities"), s("Bob|01.01.1950|M")})));
    writeLines("other.rec", {s("#celebrities"), s("BOB|01.01.1950|m"), s("Cleo|02.02.1960|F"),
                             s("#New"), s("Dan|03.03.1970|M"), s("#MY PROFILES")});
    ASSERT_TRUE(mergeDatabaseFile(db_, path("other.rec"), clock_));
    ASSERT_EQ(db_.groupCount(), 3);
    EXPECT_EQ(db_.group(0).persons.records(), (QStringList{s("Anna|01.01.1990|F"), placeholder()}));
    EXPECT_EQ(db_.group(1).name, s("Celebrities"));
    EXPECT_EQ(db_.group(1).persons.records(),
              (QStringList{s("Bob|01.01.1950|M"), s("Cleo|02.02.1960|F")}));
    EXPECT_EQ(db_.group(2).name, s("New"));
    EXPECT_EQ(db_.group(2).persons.records(), QStringList{s("Dan|03.03.1970|M")});
    EXPECT_FALSE(exists("db.rec")) << "merging does not save";
}

// The file holds case duplicates (y and Y) and an empty group #B, both changed on load, so merging
// must match the loaded form against the same file's raw lines and still add nothing.
TEST_F(DatabaseFilesTest, MergingAFileIntoItselfChangesNothing) {
    writeLines("db.rec", {s("#A"), s("x|1"), s("#B"), s("#c"), s("y|1"), s("Y|1")});
    load(db_, path("db.rec"));
    const NamesDatabase before = db_;
    ASSERT_TRUE(mergeDatabaseFile(db_, path("db.rec"), clock_));
    EXPECT_EQ(db_, before);
}

// Both a missing file and a socket make the merge fail, and neither failure may leave part of a
// merge behind.
TEST_F(DatabaseFilesTest, UnreadableMergeChangesNothing) {
    db_ = NamesDatabase(parseDatabaseText(crlf(twoGroups)));
    const NamesDatabase before = db_;
    EXPECT_FALSE(mergeDatabaseFile(db_, path("missing.rec"), clock_));
    ASSERT_TRUE(makeSocket(path("socket.rec")));
    EXPECT_FALSE(mergeDatabaseFile(db_, path("socket.rec"), clock_));
    EXPECT_EQ(db_, before);
}

// retireFile moves the file onto its .bak, replacing an older backup; called on a file already
// gone, it leaves the backup as it is.
TEST_F(DatabaseFilesTest, RetireReplacesAnOlderBackup) {
    writeBytes("empty.rec", "fresh");
    writeBytes("empty.bak", "older");
    retireFile(path("empty.rec"));
    EXPECT_FALSE(exists("empty.rec"));
    EXPECT_EQ(readBytes("empty.bak"), QByteArray("fresh"));
    retireFile(path("empty.rec")); // gone: the backup stays
    EXPECT_EQ(readBytes("empty.bak"), QByteArray("fresh"));
}

// One line of many megabytes cost gigabytes and seconds: a line past the limit is damage, the
// file kept under a name of its own and a new database made, as for any damaged file. A line
// at the limit still loads; the CR-only files of old Macs count their lines by CR.
TEST_F(DatabaseFilesTest, ALineOverTheLimitIsDamage) {
    // atLimit is two bytes short so that "x|" + atLimit is a line of exactly maxStoredLineBytes
    // bytes.
    const QByteArray atLimit(maxStoredLineBytes - 2, 'x');
    const QByteArray overLimit(maxStoredLineBytes + 1, 'x');
    // badLine is the 1-based number of the first line over the limit, 0 when there is none.
    const struct {
        const char* what;
        QByteArray file;
        qsizetype badLine;
    } cases[] = {
        {"a record at the limit", "#A\r\nx|" + atLimit + "\r\n#B\r\n", 0},
        {"a record over it", "#A\r\nAnn|01.01.1990|F\r\n#B\r\n" + overLimit + "\r\n", 4},
        {"a header over it, no line end", "#A\r\n#" + overLimit, 2},
        {"CR line ends", "#A\r#B\r" + overLimit + "\r", 3},
        // A lone CR ends no line where LF ends them: it must not cut a long line short either.
        {"lone CRs inside a line", "#A\r\n#" + atLimit + "\r" + atLimit + "\r\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // firstOverlongLine is checked on its own before the same bytes go through
        // readDatabaseFile and load.
        EXPECT_EQ(firstOverlongLine(c.file), c.badLine);
        messages_.clear();
        writeBytes("db.rec", c.file);
        const DatabaseFileRead read = readDatabaseFile(path("db.rec"));
        // A file with no over-long line must both read Ok and load without any replacement.
        if (c.badLine == 0) {
            EXPECT_EQ(read.status, DatabaseFileRead::Status::Ok);
            EXPECT_EQ(load(db_, path("db.rec")), LoadOutcome::Loaded);
            continue;
        }
        EXPECT_EQ(read.status, DatabaseFileRead::Status::Unreadable);
        EXPECT_EQ(read.error, overlongLineError(c.badLine));
        EXPECT_EQ(load(db_, path("db.rec")), LoadOutcome::CreatedUnreadable);
        // Number 1 is free in every round because the kept file is removed at the end of the loop.
        const QString kept = path("db.rec.1.orig");
        EXPECT_EQ(messages_.texts(),
                  QStringList{s("Problems with current Names Database \nNew empty DB created"
                                "\nThe file is kept as ") +
                              kept});
        EXPECT_EQ(dir_.readBytes(kept), c.file);
        EXPECT_EQ(readBytes("db.rec"), defaultFile());
        QFile::remove(kept);
    }
}
