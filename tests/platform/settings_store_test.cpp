// The settings store and the registry accessor on a temporary file.
#include "file_faults.h"
#include "platform/bounded_read.h"
#include "platform/settings_store.h"
#include "temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace cyclora::platform;

namespace {

// Decodes the bytes as UTF-8, so literals with non-ASCII characters, such as the database path
// written further down, reach the store as the same text the expected file contents spell.
QString s(const char* text) { return QString::fromUtf8(text); }

// Key paths are passed without a root; the expected files show the store writing them under
// HKEY_LOCAL_MACHINE.
const QString programKey = s("SOFTWARE\\Wexlo\\Cyclora");

// Each test works on one settings file in a temporary folder; the optional name lets a test reach
// the backup, damaged and temporary files that sit beside it.
class SettingsStoreTest : public ::testing::Test {
protected:
    QString path() const { return dir_.path("cyclora.reg"); }
    // Writes raw bytes, so a test can plant CRLF line ends or broken content that the store itself
    // would never write.
    void writeFile(const QByteArray& bytes, const QString& name = s("cyclora.reg")) {
        dir_.writeBytes(name, bytes);
    }
    QByteArray readFile(const QString& name = s("cyclora.reg")) const {
        return dir_.readBytes(name);
    }

    cyclora::testing::TempFolder dir_;
};

} // namespace

// Opening without create fails and leaves no file behind; with create, the file is written at once
// and holds only the header and the empty section.
TEST_F(SettingsStoreTest, WithoutAFileNoKeyOpensUnlessCreated) {
    SettingsStore store(path());
    RegistryKey key(store);
    EXPECT_FALSE(key.openKey(programKey, false));
    EXPECT_FALSE(QFile::exists(path()));
    ASSERT_TRUE(key.openKey(programKey, true));
    EXPECT_EQ(readFile(),
              QByteArray("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wexlo\\Cyclora]\n\n"));
    // A key below makes its parents exist, as in the registry.
    ASSERT_TRUE(key.openKey(programKey + s("\\MainForm"), true));
    // A parent counts as existing once a key below it is created, but only whole path components
    // match, so a shorter prefix of a name is no key.
    EXPECT_TRUE(key.openKey(s("SOFTWARE\\Wexlo"), false));
    EXPECT_FALSE(key.openKey(s("SOFTWARE\\Wex"), false));
}

TEST_F(SettingsStoreTest, TypedReadsFollowTheRegistry) {
    // The hex:01 entry is a binary value, which every typed read below refuses.
    writeFile("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wexlo\\Cyclora]\n"
              "\"Flag\"=dword:00000001\n\"Number\"=dword:fffffff6\n\"Text\"=\"abc\"\n"
              "\"Binary\"=hex:01\n");
    SettingsStore store(path());
    RegistryKey key(store);
    ASSERT_TRUE(key.openKey(programKey, false));
    EXPECT_TRUE(key.readBool(s("Flag")));
    // The dword is read as a signed 32-bit value: fffffff6 is 4294967286 unsigned, and that minus
    // 2^32 gives -10.
    EXPECT_EQ(key.readInteger(s("Number")), -10);
    EXPECT_EQ(key.readString(s("Text")), s("abc"));
    // A missing string reads as an empty QString without raising, unlike the missing integer and
    // bool reads below.
    EXPECT_EQ(key.readString(s("Missing")), QString());
    // Missing or of another type: the integer reads raise, the string read only on another type.
    EXPECT_THROW(key.readBool(s("Missing")), SettingsError);
    EXPECT_THROW(key.readInteger(s("Missing")), SettingsError);
    EXPECT_THROW(key.readInteger(s("Text")), SettingsError);
    EXPECT_THROW(key.readBool(s("Binary")), SettingsError);
    EXPECT_THROW(key.readString(s("Number")), SettingsError);
    EXPECT_THROW(key.readString(s("Binary")), SettingsError);
    // After closeKey no key is open, so reads and writes both raise rather than act on the key
    // that was open before.
    key.closeKey();
    EXPECT_THROW(key.readString(s("Text")), SettingsError);
    EXPECT_THROW(key.writeInteger(s("Number"), 1), SettingsError);
}

TEST_F(SettingsStoreTest, NamesCompareWithoutCase) {
    writeFile(
        "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\WEXLO\\cyclora]\n\"top\"=dword:00000005\n");
    SettingsStore store(path());
    RegistryKey key(store);
    ASSERT_TRUE(key.openKey(programKey, false));
    EXPECT_EQ(key.readInteger(s("Top")), 5);
    // TOP matches the existing top entry, so no second entry is added and the spelling of both the
    // value name and the section header stays as read.
    key.writeInteger(s("TOP"), 6);
    // Overwritten in place, keeping the spelling already in the file.
    EXPECT_EQ(readFile(), QByteArray("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\WEXLO\\cyclora]\n"
                                     "\"top\"=dword:00000006\n\n"));
}

// The section under another root and the value this program does not use must come through a
// rewrite unchanged, apart from their line ends.
TEST_F(SettingsStoreTest, WritesKeepWhatTheProgramDoesNotKnow) {
    writeFile("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Other]\r\n\"Kept\"=hex(2):41,00\r\n\r\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wexlo\\Cyclora]\r\n\"Unknown\"=\"stay\"\r\n"
              "\"Main_ShowPrompt\"=dword:00000000\r\n");
    {
        SettingsStore store(path());
        RegistryKey key(store);
        ASSERT_TRUE(key.openKey(programKey, true));
        // An existing value is replaced where it stands; the new DB_Name is appended at the end of
        // its section.
        key.writeBool(s("Main_ShowPrompt"), true);
        key.writeString(s("DB_Name"), s("/home/\u00e5sa/db.rec"));
    }
    // The CRLF line ends that were read come back as LF, and every section is followed by a blank
    // line.
    EXPECT_EQ(readFile(),
              QStringLiteral("REGEDIT4\n\n[HKEY_CURRENT_USER\\Other]\n\"Kept\"=hex(2):41,00\n\n"
                             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wexlo\\Cyclora]\n"
                             "\"Unknown\"=\"stay\"\n"
                             "\"Main_ShowPrompt\"=dword:00000001\n"
                             "\"DB_Name\"=\"/home/\u00e5sa/db.rec\"\n\n")
                  .toUtf8());
    SettingsStore reread(path());
    EXPECT_EQ(reread.value(programKey, s("DB_Name")), QVariant(s("/home/\u00e5sa/db.rec")));
    // Key lookup ignores case and a leading or trailing backslash, and the dword comes back as an
    // int QVariant.
    EXPECT_EQ(reread.value(s("\\software\\wexlo\\cyclora\\"), s("main_showprompt")), QVariant(1));
}

TEST_F(SettingsStoreTest, AFailedWriteRaisesAndChangesNothing) {
    // A regular file stands where a folder is needed, so the settings file beneath it can never be
    // created.
    writeFile("not a folder", s("file"));
    SettingsStore store(dir_.path(s("file/cyclora.reg")));
    RegistryKey key(store);
    // openKey with create reports the failure by returning false rather than by raising.
    EXPECT_FALSE(key.openKey(programKey, true));
    // setValue raises instead, and the store keeps nothing of the failed write in memory, as the
    // next two checks show.
    EXPECT_THROW(store.setValue(programKey, s("Top"), 1), SettingsError);
    EXPECT_FALSE(store.keyExists(programKey));
    EXPECT_FALSE(store.value(programKey, s("Top")).isValid());
    EXPECT_THROW(store.setValue(programKey, s("Top"), QVariant(1.5)), SettingsError);
}

TEST_F(SettingsStoreTest, ADamagedFileReadsEmptyAndIsKeptBesideOnTheFirstWrite) {
    const QByteArray damaged(
        "REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wexlo\\Cyclora]\n\"Top\"=dwo");
    writeFile(damaged);
    SettingsStore store(path());
    // wasDamaged reports that the file could not be parsed; with no backup beside it, the store
    // starts out empty.
    EXPECT_TRUE(store.wasDamaged());
    RegistryKey key(store);
    EXPECT_FALSE(key.openKey(programKey, false));
    EXPECT_EQ(readFile(), damaged); // reading alone changes nothing
    ASSERT_TRUE(key.openKey(programKey, true));
    key.writeInteger(s("Top"), 3);
    // The first write puts the damaged bytes aside under the .damaged name before the new file
    // takes the settings name.
    EXPECT_EQ(readFile(s("cyclora.reg.damaged")), damaged);
    EXPECT_EQ(SettingsStore(path()).value(programKey, s("Top")), QVariant(3));
}

// A folder stands at the settings path, so it cannot be read, and writes raise rather than remove
// or replace it.
TEST_F(SettingsStoreTest, AFileThatCannotBeReadIsNeverReplaced) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(s("cyclora.reg")));
    SettingsStore store(path());
    EXPECT_THROW(store.setValue(programKey, s("Top"), 1), SettingsError);
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

// CYCLORA_REGISTRY wins when it is set; otherwise the file goes in a folder under XDG_CONFIG_HOME,
// and failing that under ~/.config.
TEST(SettingsStorePath, EnvironmentChoosesTheFile) {
    // The earlier values are kept so the environment is put back for later tests; a null
    // QByteArray means the variable was unset, and then it stays unset.
    const QByteArray oldRegistry = qgetenv("CYCLORA_REGISTRY");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("CYCLORA_REGISTRY", "/tmp/x/settings.reg");
    EXPECT_EQ(SettingsStore::defaultFilePath(), s("/tmp/x/settings.reg"));
    qunsetenv("CYCLORA_REGISTRY");
    qputenv("XDG_CONFIG_HOME", "/tmp/config");
    EXPECT_EQ(SettingsStore::defaultFilePath(), s("/tmp/config/wexlo/cyclora.reg"));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsStore::defaultFilePath(), QDir::homePath() + s("/.config/wexlo/cyclora.reg"));
    if (!oldRegistry.isNull())
        qputenv("CYCLORA_REGISTRY", oldRegistry);
    if (!oldConfig.isNull())
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

TEST_F(SettingsStoreTest, ABatchWritesTheFileOnceAndKeepsTheOldOneAsBackup) {
    {
        SettingsStore first(path());
        first.setValue(programKey, s("Top"), 1);
    }
    const QByteArray before = readFile();
    SettingsStore store(path());
    {
        // Until the batch commits, setValue changes only the store in memory.
        SettingsBatch batch(store);
        store.setValue(programKey, s("Top"), 2);
        store.setValue(programKey + s("\\MainForm"), s("Left"), 3);
        {
            // The inner commit returns true but writes nothing; only the outermost commit writes
            // the file, as the check after this block shows.
            SettingsBatch inner(store); // as a save function nested in a close does
            store.setValue(programKey, s("Text"), s("x"));
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_EQ(readFile(), before) << "nothing written before the outer commit";
        // Reads made during the batch already see the values not yet written.
        EXPECT_EQ(store.value(programKey, s("Top")), QVariant(2));
        ASSERT_TRUE(batch.commit());
    }
    const SettingsStore next(path());
    EXPECT_EQ(next.value(programKey, s("Top")), QVariant(2));
    EXPECT_EQ(next.value(programKey + s("\\MainForm"), s("Left")), QVariant(3));
    EXPECT_EQ(next.value(programKey, s("Text")), QVariant(s("x")));
    // The commit keeps the file it replaced under the .bak name.
    EXPECT_EQ(readFile(s("cyclora.reg.bak")), before);

    // A batch that ends without a commit leaves the store and the file as they were.
    const QByteArray committed = readFile();
    {
        // Destroying the batch without a commit rolls the store in memory back to what was last
        // written.
        SettingsBatch batch(store);
        store.setValue(programKey, s("Top"), 9);
    }
    EXPECT_EQ(store.value(programKey, s("Top")), QVariant(2));
    EXPECT_EQ(readFile(), committed);
}

TEST_F(SettingsStoreTest, ADamagedFileFallsBackToTheBackup) {
    {
        SettingsStore store(path());
        store.setValue(programKey, s("Top"), 1);
        // Each write outside a batch replaces the file and turns the previous one into the backup.
        store.setValue(programKey, s("Top"), 2); // the file with 1 is now the backup
    }
    const QByteArray damaged(
        "REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wexlo\\Cyclora]\n\"Top\"=dwo");
    writeFile(damaged);
    SettingsStore store(path());
    EXPECT_TRUE(store.wasDamaged());
    // When the main file is damaged, the store reads the backup instead.
    EXPECT_EQ(store.value(programKey, s("Top")), QVariant(1));
    const QByteArray backup = readFile(s("cyclora.reg.bak"));
    store.setValue(programKey, s("Left"), 5);
    EXPECT_EQ(readFile(s("cyclora.reg.damaged")), damaged);
    // The damaged file is put aside under the .damaged name and not the .bak name, so the good
    // backup survives the next write.
    EXPECT_EQ(readFile(s("cyclora.reg.bak")), backup) << "a damaged file is no backup";
    EXPECT_EQ(SettingsStore(path()).value(programKey, s("Top")), QVariant(1));
}

// The fault: on a full disk the settings file became empty, and the stored database path with it.
TEST_F(SettingsStoreTest, AFullDiskFailsTheCommitAndKeepsTheFile) {
    faults::FullFolder full;
    const QString file = full.filePath(s("cyclora.reg"));
    {
        SettingsStore store(file);
        store.setValue(programKey, s("DB_Name"), s("/home/me/db.rec"));
    }
    const QByteArray before = faults::contents(file);
    SettingsStore store(file);
    // fill and lift bracket only the batch, so the earlier write succeeds and only the commit
    // meets the full folder.
    full.fill();
    WriteResult result;
    {
        SettingsBatch batch(store);
        // 3000 characters make the new file larger than the one it would replace.
        store.setValue(programKey, s("DB_Name"), QString(3000, u'x'));
        // The result is taken before the batch's destructor runs; WriteResult tests false here.
        result = batch.commit();
    }
    full.lift();
    EXPECT_FALSE(result);
    EXPECT_EQ(faults::contents(file), before);
    EXPECT_EQ(store.value(programKey, s("DB_Name")), QVariant(s("/home/me/db.rec")))
        << "the store goes back to what the file holds";
    // The failed write must leave no temporary file beside the settings file.
    EXPECT_EQ(faults::strayFiles(full.path(), {s("cyclora.reg")}), QStringList());
}

TEST_F(SettingsStoreTest, SpecialAndHugeFilesAreReadAsUnreadableAndNeverReplaced) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    SettingsStore store(path()); // returns at once: a FIFO is never opened
    EXPECT_THROW(store.setValue(programKey, s("Top"), 1), SettingsError);
    struct stat info {};
    // lstat examines the path itself without following it, so the check sees that the FIFO is
    // still there.
    ASSERT_EQ(::lstat(QFile::encodeName(path()).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));

    const QString huge = dir_.path(s("huge.reg"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte over maxReadBytes: the store refuses to read the file, treats it as unreadable,
        // and leaves its size unchanged.
        ASSERT_TRUE(file.resize(maxReadBytes + 1));
    }
    SettingsStore large(huge);
    EXPECT_THROW(large.setValue(programKey, s("Top"), 1), SettingsError);
    EXPECT_EQ(QFileInfo(huge).size(), maxReadBytes + 1);
}

TEST_F(SettingsStoreTest, OpeningTheStoreRemovesLeftoversOfKilledWrites) {
    writeFile("REGEDIT4\n", s("cyclora.reg"));
    writeFile("half", s("cyclora.reg.0123abcd.tmp"));
    writeFile("half", s("cyclora.reg.bak.89abcdef.tmp"));
    for (const char* name : {"cyclora.reg.0123abcd.tmp", "cyclora.reg.bak.89abcdef.tmp"})
        ASSERT_TRUE(faults::leftByAnEarlierRun(dir_.path(name)));
    SettingsStore(path(), SettingsStore::Leftovers::Keep);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 3) << "a reader keeps them";
    // With the default mode, opening deletes the .tmp files left by killed writes, and only the
    // settings file remains.
    SettingsStore store(path());
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{s("cyclora.reg")});
}

// One bad byte sent every setting back to its default: the lines that still parse are kept, the
// bad one's value comes from the backup where there is one, and the file is kept beside as
// damaged on the first write.
TEST_F(SettingsStoreTest, ABadLineLosesOnlyItsOwnValue) {
    {
        SettingsStore store(path());
        store.setValue(programKey, s("Top"), 1);
        store.setValue(programKey, s("Left"), 1); // the file with Top=1 alone is the backup
    }
    // Each case places one bad line between Top and Text, and a valid Day section follows it.
    const struct {
        const char* what;
        QByteArray badLine;
    } cases[] = {
        {"not UTF-8", "\"Left\"=\"\xff\xfe\""},
        {"a garbled value", "\"Left\"=dw\x01rd:00000002"},
        {"a garbled section", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wexlo\\Cyclora\\MainForm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray damaged = "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wexlo\\Cyclora]\n"
                                   "\"Top\"=dword:00000007\n" +
                                   c.badLine +
                                   "\n\"Text\"=\"kept\"\n\n"
                                   "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wexlo\\Cyclora\\Day]\n"
                                   "\"Width\"=dword:00000009\n";
        writeFile(damaged);
        SettingsStore store(path());
        EXPECT_TRUE(store.wasDamaged());
        // Values before the bad line, and sections after it, still parse.
        EXPECT_EQ(store.value(programKey, s("Top")), QVariant(7));
        EXPECT_EQ(store.value(programKey + s("\\Day"), s("Width")), QVariant(9));
        // A broken section header loses every value up to the next valid header, so Text goes with
        // it; a broken value line loses only itself.
        if (c.badLine.startsWith('[')) {
            EXPECT_FALSE(store.value(programKey, s("Text")).isValid())
                << "under a section that could not be read";
        } else {
            EXPECT_EQ(store.value(programKey, s("Text")), QVariant(s("kept")));
        }
        // The backup holds only Top=1, so there is no Left to fall back on and the value stays
        // missing.
        EXPECT_FALSE(store.value(programKey, s("Left")).isValid()) << "not in the backup either";
        EXPECT_EQ(readFile(), damaged); // reading alone changes nothing
    }
}
