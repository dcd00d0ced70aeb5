/*
 * Checks the people subcommand, which prints the names database, and the --person, --group and
 * --db options that the day command uses to take a birth date from that database. The fixture
 * points the registry variable at a file in a temporary folder. storeDbName writes that file as
 * registry-export text holding a database name, which the program uses when --db is absent. Tests
 * write database files with write(), call run(), and inspect the output, the exit code and,
 * through folder(), whether any extra files appeared.
 */
#include "cli_runner.h"
#include "temp_folder.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// A temporary folder holding the registry file, so the user's settings are never read.
class PeopleCommandTest : public ::testing::Test {
protected:
    // SetUp runs after the fixture's members are built, so path() can already name the registry
    // file. The variable is set even in tests that never write that file.
    void SetUp() override { env_.insert(s("CYCLORA_REGISTRY"), path("cyclora.reg")); }
    QString path(const char* name) const { return dir_.path(s(name)); }
    void write(const char* name, const QByteArray& bytes) const { dir_.writeBytes(s(name), bytes); }
    QByteArray read(const char* name) const { return dir_.readBytes(s(name)); }
    void storeDbName(const QString& dbName) const {
        QString escaped = dbName;
        // Backslashes are doubled before quotes are escaped. For a"b this gives a\"b, whereas the
        // reverse order would double the backslash just added and give a\\\"b.
        escaped.replace(s("\\"), s("\\\\")).replace(s("\""), s("\\\""));
        write("cyclora.reg",
              "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wexlo\\Cyclora]\r\n\"DB_Name\"=\"" +
                  escaped.toUtf8() + "\"\r\n\r\n");
    }
    CliResult run(const QStringList& args) const { return runCli(args, env_); }
    // Regular files only, sorted by name, so a comparison catches any backup or temporary file the
    // program left behind.
    QStringList folder() const { return QDir(dir_.path()).entryList(QDir::Files, QDir::Name); }

    cyclora::testing::TempFolder dir_;
    QProcessEnvironment env_ = QProcessEnvironment::systemEnvironment();
};

// Mixes CR LF endings, a ';' comment line, a duplicate that differs only in case, and an empty
// group, so the printed form shows how each of them is handled.
const QByteArray database =
    "; a comment\r\n#My profiles\r\nzoe|01.01.2000|F\r\nAnna Berg|12.05.1980|F\r\n"
    "anna berg|12.05.1980|f\r\n#Celebrities\r\nAnn|05.05.1980|M\r\nAnna|01.01.1990|F\r\n"
    "#Empty\r\n";

} // namespace

TEST_F(PeopleCommandTest, PrintsTheDatabaseAsItWouldBeWrittenWithoutChangingIt) {
    write("db.rec", database);
    const QDateTime modified = QFileInfo(path("db.rec")).lastModified();
    const CliResult r = run({s("people"), s("--db"), path("db.rec")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString today = QDate::currentDate().toString(s("dd.MM.yyyy"));
    // The comment is dropped, the lowercase duplicate of Anna Berg is gone, Anna Berg now comes
    // before zoe, the empty group stays, lines end in LF alone, and an entry named New person,
    // born today with sex M, comes last.
    EXPECT_EQ(r.out, s("#My profiles\nAnna Berg|12.05.1980|F\nzoe|01.01.2000|F\n#Celebrities\n"
                       "Ann|05.05.1980|M\nAnna|01.01.1990|F\n#Empty\nNew person|") +
                         today + s("|M\n"));
    // Bytes, modification time and folder contents are all unchanged, so printing neither rewrites
    // the database nor leaves a copy.
    EXPECT_EQ(read("db.rec"), database);
    EXPECT_EQ(QFileInfo(path("db.rec")).lastModified(), modified);
    EXPECT_EQ(folder(), QStringList{s("db.rec")});
}

// A single group is too few: the run exits 1, prints nothing, and leaves the file as it was.
TEST_F(PeopleCommandTest, RefusesAFileOfFewerThanTwoGroupsAndLeavesIt) {
    write("one.rec", "#Only\r\nAnn|1\r\n");
    const CliResult r = run({s("people"), s("--db"), path("one.rec")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains(s("at least two"))) << r.err.toStdString();
    EXPECT_EQ(read("one.rec"), QByteArray("#Only\r\nAnn|1\r\n"));
    EXPECT_EQ(folder(), QStringList{s("one.rec")});
}

// A missing path, a folder, --db without a value and an unknown option all exit 2. Only the
// missing-file message is checked to contain the path.
TEST_F(PeopleCommandTest, MissingOrUnreadableFileIsAnError) {
    const CliResult missing = run({s("people"), s("--db"), path("none.rec")});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains(path("none.rec"))) << missing.err.toStdString();
    const CliResult folderGiven = run({s("people"), s("--db"), dir_.path()});
    EXPECT_EQ(folderGiven.exitCode, 2);
    EXPECT_EQ(run({s("people"), s("--db")}).exitCode, 2);
    EXPECT_EQ(run({s("people"), s("--bogus")}).exitCode, 2);
}

// Without --db the name stored in the registry file is used.
TEST_F(PeopleCommandTest, DefaultsToTheStoredDatabaseName) {
    write("mine.rec", database);
    storeDbName(path("mine.rec"));
    const CliResult r = run({s("people")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(s("#My profiles\nAnna Berg|12.05.1980|F\n")));
}

TEST_F(PeopleCommandTest, AStoredNameOfAMissingFileMeansDbRecBesideTheProgram) {
    storeDbName(path("deleted.rec"));
    const QString beside =
        QFileInfo(QStringLiteral(CYCLORA_CLI_PATH)).absolutePath() + s("/db.rec");
    // Skipped when such a file exists, because the program would then read it and succeed.
    if (QFileInfo::exists(beside))
        GTEST_SKIP() << "a db.rec lies beside the program";
    const CliResult r = run({s("people")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(beside)) << r.err.toStdString();
}

// Each case runs day with a fixed date and seed. A person that is found must give exactly the
// output of the same call with that birth date passed directly. Names and groups match regardless
// of case, and a name must match a whole entry: anna finds Anna, not Ann or Anna Berg.
TEST_F(PeopleCommandTest, PersonComesFromTheDatabase) {
    write("db.rec", database);
    const QStringList dayOf{s("day"),    s("--date"), s("01.06.2026"),
                            s("--seed"), s("3"),      s("--json")};
    struct Case {
        QStringList args;
        const char* birth; // nullptr: an error is expected
        const char* errorText;
    } const cases[] = {
        {{s("--person"), s("ANNA BERG")}, "12.05.1980", nullptr},
        {{s("--person"), s("anna")}, "01.01.1990", nullptr},
        {{s("--person"), s("Anna"), s("--group"), s("celebrities")}, "01.01.1990", nullptr},
        {{s("--person"), s("Zoe"), s("--group"), s("My Profiles")}, "01.01.2000", nullptr},
        {{s("--person"), s("Zoe"), s("--group"), s("Celebrities")},
         nullptr,
         "no person 'Zoe' in group 'Celebrities'"},
        {{s("--person"), s("Nobody")}, nullptr, "no person 'Nobody'"},
        {{s("--person"), s("Anna"), s("--group"), s("Family")}, nullptr, "no group 'Family'"},
    };
    for (const Case& c : cases) {
        const CliResult r = run(dayOf + c.args + QStringList{s("--db"), path("db.rec")});
        const std::string label = c.args.join(QLatin1Char(' ')).toStdString();
        if (!c.birth) {
            EXPECT_EQ(r.exitCode, 2) << label;
            EXPECT_TRUE(r.err.contains(s(c.errorText))) << label << ": " << r.err.toStdString();
            continue;
        }
        ASSERT_EQ(r.exitCode, 0) << label << ": " << r.err.toStdString();
        EXPECT_EQ(r.out, run(dayOf + QStringList{s("--birth"), s(c.birth)}).out) << label;
    }
}

TEST_F(PeopleCommandTest, PersonWithABadDateOrWithoutADatabase) {
    // Odd's date does not exist, so selecting it fails with a message naming the entry. The file
    // still has the two groups the people command requires.
    write("db.rec", "#A\r\nOdd|31.02.1999|M\r\n#B\r\nX|01.01.1990|F\r\n");
    const CliResult bad = run({s("day"), s("--person"), s("odd"), s("--db"), path("db.rec")});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.contains(s("Odd"))) << bad.err.toStdString();
    // A --db path that does not exist gives the no-database message, not a person-lookup error.
    const CliResult none = run({s("day"), s("--person"), s("X"), s("--db"), path("none.rec")});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_TRUE(none.err.contains(s("no names database"))) << none.err.toStdString();
}
