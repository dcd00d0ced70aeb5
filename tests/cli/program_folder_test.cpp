// Which names database a copy of cyclora-cli reads by default, in a portable and an installed
// layout.
#include "cli_runner.h"
#include "temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// Each test gets its own temporary folder holding the registry, the user data folder and the
// copies of the binary, so the default database is looked up only inside it.
class CliProgramFolder : public ::testing::Test {
protected:
    void SetUp() override {
        env_.insert(s("CYCLORA_REGISTRY"), path("settings/cyclora.reg"));
        // XDG_DATA_HOME points at the data folder, so the installed layout looks for
        // data/cyclora/db.rec under the temporary folder and not in the user's home.
        env_.insert(s("XDG_DATA_HOME"), path("data"));
    }
    QString path(const char* relative) const { return dir_.path(s(relative)); }
    void write(const char* relative, const QByteArray& bytes) const {
        dir_.writeBytes(s(relative), bytes);
    }
    // A copy of the binary in folder; runs "people" without --db.
    CliResult peopleFrom(const char* folder) const {
        // Where the copy lives is what the tests vary: the folder alone decides which database the
        // same binary reads.
        const QString binary = path(folder) + s("/cyclora-cli");
        QDir().mkpath(path(folder));
        // A copy already placed by an earlier call in the same test is reused rather than copied
        // again.
        if (!QFileInfo::exists(binary))
            QFile::copy(cliBinaryPath(), binary);
        // "people" runs with no --db, so the path comes only from the binary's folder and the
        // environment.
        return runCliAt(binary, {s("people")}, env_);
    }

    cyclora::testing::TempFolder dir_;
    QProcessEnvironment env_ = QProcessEnvironment::systemEnvironment();
};

} // namespace

TEST_F(CliProgramFolder, InstalledReadsTheDatabaseInTheUsersDataFolder) {
    write("data/cyclora/db.rec", "#Mine\r\nAnna|01.01.1990|F\r\n#Other\r\n");
    // A shipped empty.rec is present as well, to show that an existing user database takes
    // precedence over it.
    write("usr/share/cyclora/empty.rec", "#Shipped\r\n#Groups\r\n");
    const CliResult r = peopleFrom("usr/bin");
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The listing ends its lines with \n even though the file uses \r\n.
    EXPECT_TRUE(r.out.startsWith(s("#Mine\nAnna|01.01.1990|F\n"))) << r.out.toStdString();
}

TEST_F(CliProgramFolder, InstalledWithoutADatabaseSaysWhereItLookedAndCreatesNothing) {
    const CliResult r = peopleFrom("usr/bin");
    // Exit code 2 reports the missing database; the message must name the full path searched, and
    // the data/cyclora folder must not be created.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(path("data/cyclora/db.rec"))) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("data/cyclora")));
}

TEST_F(CliProgramFolder, PortableReadsTheDatabaseBesideTheBinary) {
    write("data/cyclora/db.rec", "#Not this\r\n#One\r\n");
    // In both folders a db.rec beside the binary wins over the data folder's database written
    // first.
    for (const char* folder : {"portable", "usr/bin"}) {
        SCOPED_TRACE(folder);
        write((std::string(folder) + "/db.rec").c_str(), "#Beside\r\nBen|02.02.1980|M\r\n#Two\r\n");
        const CliResult r = peopleFrom(folder);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith(s("#Beside\n"))) << r.out.toStdString();
    }
}

// Before the window's first start there is no db.rec: the commands answer from the fresh database,
// the copy waiting in the program folder before the shipped one, and change nothing.
TEST_F(CliProgramFolder, WithoutADatabaseReadsTheFreshOneAndSaysWhichWithVerbose) {
    // The two fresh databases differ only in their celebrity, so the person listed shows which
    // file was read.
    const QByteArray shipped = "#My profiles\r\n#Celebrities\r\nAbraham Lincoln|12.02.1809|M\r\n";
    const QByteArray waiting = "#My profiles\r\n#Celebrities\r\nAda Lovelace|10.12.1815|F\r\n";
    struct Case {
        const char* binaryFolder;
        std::vector<std::pair<const char*, QByteArray>> files;
        const char* read;
        const char* person;
    };
    // Installed with only the shipped copy; installed with a waiting copy in the data folder,
    // which wins; portable with the copy beside the binary.
    const Case cases[] = {
        {"usr/bin",
         {{"usr/share/cyclora/empty.rec", shipped}},
         "usr/share/cyclora/empty.rec",
         "Abraham Lincoln"},
        {"usr/bin",
         {{"usr/share/cyclora/empty.rec", shipped}, {"data/cyclora/empty.rec", waiting}},
         "data/cyclora/empty.rec",
         "Ada Lovelace"},
        {"portable", {{"portable/empty.rec", shipped}}, "portable/empty.rec", "Abraham Lincoln"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.read);
        // dir_ lasts across all cases, so the data folder left by an earlier case is removed
        // first.
        QDir(path("data")).removeRecursively();
        for (const auto& [file, bytes] : c.files)
            write(file, bytes);
        peopleFrom(c.binaryFolder); // places the binary
        const QString binary = path(c.binaryFolder) + s("/cyclora-cli");

        // With --verbose the database is reported on stderr while stdout still holds the listing.
        const CliResult people = runCliAt(binary, {s("people"), s("--verbose")}, env_);
        ASSERT_EQ(people.exitCode, 0) << people.err.toStdString();
        EXPECT_TRUE(people.out.contains(s("#Celebrities\n") + s(c.person) + u'|'))
            << people.out.toStdString();
        // Exactly one stderr line, naming the file that was read.
        EXPECT_EQ(people.err, s("cyclora-cli: names database ") + path(c.read) + u'\n');

        const CliResult day = runCliAt(
            binary,
            {s("day"), s("--person"), s(c.person), s("--date"), s("01.01.2000"), s("--verbose")},
            env_);
        ASSERT_EQ(day.exitCode, 0) << day.err.toStdString();
        EXPECT_TRUE(day.err.contains(path(c.read))) << day.err.toStdString();
        // Without --verbose nothing goes to stderr.
        EXPECT_TRUE(runCliAt(binary, {s("people")}, env_).err.isEmpty());

        // The fresh files must be unchanged byte for byte, and no db.rec or registry may appear
        // beside the binary, in the data folder or in the settings folder.
        for (const auto& [file, bytes] : c.files)
            EXPECT_EQ(dir_.readBytes(s(file)), bytes) << file;
        EXPECT_FALSE(QFileInfo::exists(path(c.binaryFolder) + s("/db.rec")));
        EXPECT_FALSE(QFileInfo::exists(path("data/cyclora/db.rec")));
        EXPECT_FALSE(QFileInfo::exists(path("settings/cyclora.reg")));
        // Removing this case's files keeps the next case from finding them.
        for (const auto& [file, bytes] : c.files)
            QFile::remove(path(file));
    }
}
