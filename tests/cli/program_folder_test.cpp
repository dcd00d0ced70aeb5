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

class CliProgramFolder : public ::testing::Test {
protected:
    void SetUp() override {
        env_.insert(s("CYCLORA_REGISTRY"), path("settings/cyclora.reg"));
        env_.insert(s("XDG_DATA_HOME"), path("data"));
    }
    QString path(const char* relative) const { return dir_.path(s(relative)); }
    void write(const char* relative, const QByteArray& bytes) const {
        dir_.writeBytes(s(relative), bytes);
    }
    // A copy of the binary in folder; runs "people" without --db.
    CliResult peopleFrom(const char* folder) const {
        const QString binary = path(folder) + s("/cyclora-cli");
        QDir().mkpath(path(folder));
        if (!QFileInfo::exists(binary))
            QFile::copy(cliBinaryPath(), binary);
        return runCliAt(binary, {s("people")}, env_);
    }

    cyclora::testing::TempFolder dir_;
    QProcessEnvironment env_ = QProcessEnvironment::systemEnvironment();
};

} // namespace

TEST_F(CliProgramFolder, InstalledReadsTheDatabaseInTheUsersDataFolder) {
    write("data/cyclora/db.rec", "#Mine\r\nAnna|01.01.1990|F\r\n#Other\r\n");
    write("usr/share/cyclora/empty.rec", "#Shipped\r\n#Groups\r\n");
    const CliResult r = peopleFrom("usr/bin");
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(s("#Mine\nAnna|01.01.1990|F\n"))) << r.out.toStdString();
}

TEST_F(CliProgramFolder, InstalledWithoutADatabaseSaysWhereItLookedAndCreatesNothing) {
    const CliResult r = peopleFrom("usr/bin");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(path("data/cyclora/db.rec"))) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("data/cyclora")));
}

TEST_F(CliProgramFolder, PortableReadsTheDatabaseBesideTheBinary) {
    write("data/cyclora/db.rec", "#Not this\r\n#One\r\n");
    for (const char* folder : {"portable", "usr/bin"}) {
        SCOPED_TRACE(folder);
        write((std::string(folder) + "/db.rec").c_str(), "#Beside\r\nBen|02.02.1980|M\r\n#Two\r\n");
        const CliResult r = peopleFrom(folder);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith(s("#Beside\n"))) << r.out.toStdString();
    }
}
