/*
 * Checks how the program folder is found from the binary's folder and a data home, and what
 * preparing it does on disk. Preparing copies the shipped database once per version, links the
 * shipped help file and reports a folder it cannot make. The fixture works in a temporary folder
 * that holds an install's shipped files under usr/ and the user's data home under home/. Locating
 * only works out paths and touches no file, while prepareProgramFolder does the file work.
 * prepareProgramFolder returns an empty string on success and a problem text otherwise.
 */
#include "platform/program_folder.h"
#include "temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using cyclora::platform::locateProgramFolder;
using cyclora::platform::prepareProgramFolder;
using cyclora::platform::ProgramFolder;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

class ProgramFolderTest : public ::testing::Test {
protected:
    QString path(const QString& relative) const { return dir_.path(relative); }
    // Parent folders are made first so that paths several levels deep, such as
    // usr/share/cyclora/empty.rec, can be written in one call.
    void write(const QString& relative, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(path(relative)).path());
        dir_.writeBytes(relative, bytes);
    }
    QByteArray read(const QString& relative) const { return dir_.readBytes(relative); }
    // The shipped files of an install under usr/, the user's data home under home/.
    ProgramFolder installed() const {
        // With nothing beside usr/bin this gives the installed layout: the program folder is
        // home/cyclora and the shipped files come from usr/share/cyclora.
        return locateProgramFolder(path(s("usr/bin")), path(s("home")));
    }

    cyclora::testing::TempFolder dir_;
};

} // namespace

TEST_F(ProgramFolderTest, LayoutFollowsTheBinaryFolderAndTheDataBesideIt) {
    struct Case {
        const char* binaryFolder;
        const char* dataBeside; // nullptr: nothing beside the binary
        bool installed;
    };
    // Of these cases only usr/bin with nothing beside it counts as installed. A database file of
    // either name beside the binary makes the binary's own folder the program folder.
    for (const Case& c :
         {Case{"portable", nullptr, false}, Case{"portable", "db.rec", false},
          Case{"usr/bin", nullptr, true}, Case{"usr/bin", "empty.rec", false},
          Case{"usr/bin", "db.rec", false}, Case{"opt/cyclora", "empty.rec", false}}) {
        QTemporaryDir root;
        const QString binary = root.filePath(s(c.binaryFolder));
        QDir().mkpath(binary);
        if (c.dataBeside) {
            QFile file(QDir(binary).filePath(s(c.dataBeside)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // The trailing slash shows that the path is cleaned: a non-installed folder must equal
        // QDir::cleanPath of the binary folder, which has no slash at the end.
        const ProgramFolder folder = locateProgramFolder(binary + s("/"), root.filePath(s("data")));
        SCOPED_TRACE(std::string(c.binaryFolder) + " " + (c.dataBeside ? c.dataBeside : "-"));
        EXPECT_EQ(folder.installed, c.installed);
        if (c.installed) {
            // The installed program folder is the data home plus cyclora, and the shipped files
            // sit in share/cyclora beside the binary folder's bin.
            EXPECT_EQ(folder.path, root.filePath(s("data/cyclora")));
            EXPECT_EQ(folder.shippedFiles, root.filePath(s("usr/share/cyclora")));
        } else {
            EXPECT_EQ(folder.path, QDir::cleanPath(binary));
            EXPECT_EQ(folder.shippedFiles, folder.path);
        }
    }
}

TEST_F(ProgramFolderTest, LocatingTouchesNoFile) {
    QDir().mkpath(path(s("usr/bin")));
    const ProgramFolder folder = installed();
    EXPECT_TRUE(folder.installed);
    // The folder under the data home only appears once prepareProgramFolder runs.
    EXPECT_FALSE(QFileInfo::exists(folder.path));
}

TEST_F(ProgramFolderTest, FirstStartCreatesTheFolderWithTheShippedDatabase) {
    write(s("usr/share/cyclora/empty.rec"), "#A\r\n#B\r\n");
    const ProgramFolder folder = installed();
    // On the first start empty.rec is copied in, and a .version file is written beside it holding
    // the version and a newline. The copy must be writable so that the program can change it
    // later.
    EXPECT_EQ(prepareProgramFolder(folder, s("2.40")), QString());
    EXPECT_EQ(read(s("home/cyclora/empty.rec")), "#A\r\n#B\r\n");
    EXPECT_EQ(read(s("home/cyclora/empty.rec.version")), "2.40\n");
    EXPECT_TRUE(QFileInfo(path(s("home/cyclora/empty.rec"))).isWritable());
}

TEST_F(ProgramFolderTest, TheShippedDatabaseArrivesOncePerVersion) {
    write(s("usr/share/cyclora/empty.rec"), "#A\r\n#B\r\n");
    const ProgramFolder folder = installed();
    ASSERT_EQ(prepareProgramFolder(folder, s("2.40")), QString());
    // The set-up took it (renamed to db.rec): later starts of the same version bring no new one.
    ASSERT_TRUE(QFile::rename(path(s("home/cyclora/empty.rec")), path(s("home/cyclora/db.rec"))));
    EXPECT_EQ(prepareProgramFolder(folder, s("2.40")), QString());
    EXPECT_FALSE(QFileInfo::exists(path(s("home/cyclora/empty.rec"))));
    // An upgrade brings it once more.
    write(s("usr/share/cyclora/empty.rec"), "#A\r\n#B\r\n#C\r\n");
    // A new version copies the newer empty.rec and rewrites the version file, while db.rec, the
    // file in use, keeps its contents.
    EXPECT_EQ(prepareProgramFolder(folder, s("2.41")), QString());
    EXPECT_EQ(read(s("home/cyclora/empty.rec")), "#A\r\n#B\r\n#C\r\n");
    EXPECT_EQ(read(s("home/cyclora/db.rec")), "#A\r\n#B\r\n");
    EXPECT_EQ(read(s("home/cyclora/empty.rec.version")), "2.41\n");
}

TEST_F(ProgramFolderTest, APortableInstallIsLeftAsItIs) {
    write(s("portable/empty.rec"), "#A\r\n#B\r\n");
    const ProgramFolder folder = locateProgramFolder(path(s("portable")), path(s("home")));
    // A portable install gets no folder in the data home and no version file beside its database.
    EXPECT_EQ(prepareProgramFolder(folder, s("2.40")), QString());
    EXPECT_FALSE(QFileInfo::exists(path(s("home/cyclora"))));
    EXPECT_FALSE(QFileInfo::exists(path(s("portable/empty.rec.version"))));
}

TEST_F(ProgramFolderTest, AnInstallWithoutAShippedDatabaseStillGetsItsFolder) {
    const ProgramFolder folder = installed();
    // Without a shipped empty.rec, preparing still succeeds and makes the folder, only with
    // nothing copied into it.
    EXPECT_EQ(prepareProgramFolder(folder, s("2.40")), QString());
    EXPECT_TRUE(QFileInfo(path(s("home/cyclora"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(path(s("home/cyclora/empty.rec"))));
}

TEST_F(ProgramFolderTest, AFolderThatCannotBeMadeIsReported) {
    write(s("home/cyclora"), "a file where the folder should be");
    // A plain file at home/cyclora keeps the folder from being made, and the returned problem
    // names that path.
    const QString problem = prepareProgramFolder(installed(), s("2.40"));
    EXPECT_TRUE(problem.contains(path(s("home/cyclora")))) << problem.toStdString();
}

TEST_F(ProgramFolderTest, TheShippedHelpFileIsReachedFromTheProgramFolder) {
    write(s("usr/share/cyclora/pulsenta.chm"), "ITSF");
    const ProgramFolder folder = installed();
    ASSERT_EQ(prepareProgramFolder(folder, s("2.40")), QString());
    // The help file is readable from the program folder with the shipped contents. After the
    // install moves, the test checks that it is a symbolic link to the shipped file.
    EXPECT_EQ(read(s("home/cyclora/pulsenta.chm")), "ITSF");

    // The install moved: the link follows at the next start.
    ASSERT_TRUE(QDir().rename(path(s("usr")), path(s("opt"))));
    const ProgramFolder moved = locateProgramFolder(path(s("opt/bin")), path(s("home")));
    ASSERT_TRUE(QDir().mkpath(path(s("opt/bin"))));
    // Preparing from the moved install points the link at opt/share/cyclora instead of the old
    // usr/ path.
    EXPECT_EQ(prepareProgramFolder(moved, s("2.40")), QString());
    EXPECT_EQ(QFileInfo(path(s("home/cyclora/pulsenta.chm"))).symLinkTarget(),
              path(s("opt/share/cyclora/pulsenta.chm")));

    // Removed: no dangling link stays.
    ASSERT_TRUE(QFile::remove(path(s("opt/share/cyclora/pulsenta.chm"))));
    // Once the shipped help file is removed, preparing takes the link away instead of leaving it
    // dangling.
    EXPECT_EQ(prepareProgramFolder(moved, s("2.40")), QString());
    EXPECT_FALSE(QFileInfo(path(s("home/cyclora/pulsenta.chm"))).isSymLink());

    // A help file of the user's own is left alone.
    write(s("opt/share/cyclora/pulsenta.chm"), "ITSF");
    write(s("home/cyclora/pulsenta.chm"), "mine");
    // A regular file of the user's own at the link's place is neither replaced nor changed.
    EXPECT_EQ(prepareProgramFolder(moved, s("2.40")), QString());
    EXPECT_EQ(read(s("home/cyclora/pulsenta.chm")), "mine");
}
