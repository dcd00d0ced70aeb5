#pragma once
// The program's settings store: a typed key-value tree with the semantics of the Windows
// registry, kept in one REGEDIT4 text file. Keys are paths under HKEY_LOCAL_MACHINE, such as
// "SOFTWARE\\Wexlo\\Cyclora\\MainForm"; values are 32-bit integers (booleans as 0 or 1) or strings.
// Key and value names compare without regard to case. Keys and values the program does not know
// are kept when it writes.
#include "platform/file_writer.h"
#include "platform/settings_file.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <functional>
#include <stdexcept>

namespace cyclora::platform {

// A read of a missing value or of another type, or a write that could not be stored.
class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const QString& message);
};

// The whole file, loaded once; every write replaces the file atomically (a temporary file in the
// same folder, then a rename), so a crash never leaves half a file, and the file it replaces stays
// as "<name>.bak". A file that cannot be parsed is kept beside as "<name>.damaged" before the first
// write replaces it, and the store reads the backup instead (empty when that is damaged too). A
// file that exists but cannot be read (or is no regular file, or is too large) is never replaced:
// writes throw.
class SettingsStore {
public:
    // The file named by $CYCLORA_REGISTRY, else $XDG_CONFIG_HOME/wexlo/cyclora.reg
    // (XDG_CONFIG_HOME defaulting to ~/.config).
    static QString defaultFilePath();

    enum class Leftovers {
        Remove, // what writes killed in earlier runs left beside the file goes first
        Keep,   // for readers that change no file
    };

    explicit SettingsStore(QString filePath, Leftovers leftovers = Leftovers::Remove);

    const QString& filePath() const { return filePath_; }
    QString backupPath() const { return filePath_ + QStringLiteral(".bak"); }
    // The file existed but was not a settings file.
    bool wasDamaged() const { return damaged_; }

    // A key exists when it or any key below it is stored.
    bool keyExists(const QString& keyPath) const;
    // Creates the key and stores the file. Throws SettingsError on failure.
    void createKey(const QString& keyPath);

    // Empty QVariant when missing; int (qint32), QString, or for a value of another registry
    // type a QByteArray holding its data as written in the file.
    QVariant value(const QString& keyPath, const QString& name) const;
    // Stores an int (or bool, as 0 or 1) or a QString, creating the key if needed, and stores the
    // file. Throws SettingsError on failure, leaving the store as it was. Inside a SettingsBatch
    // the file is written only when the batch commits.
    void setValue(const QString& keyPath, const QString& name, const QVariant& value);

    // Values kept by a batch committed for later are written now, if the file was not written
    // since. Throws SettingsError on failure.
    void writePending();
    bool hasPending() const { return pending_; }

private:
    friend class SettingsBatch;

    void load();
    void save(const regfile::Document& document);
    // Stores the document now, or at the commit of the open batch.
    void store(regfile::Document next);

    QString filePath_;
    regfile::Document document_;
    bool damaged_ = false;    // a damaged file still waits to be kept beside
    bool unreadable_ = false; // the file exists but could not be read: never overwrite it
    QString unreadableReason_;
    QByteArray damagedBytes_;
    int batchDepth_ = 0;
    bool pending_ = false; // values a batch kept for the next write
};

// Collects the writes of one occasion (a window's close) so the file is written once, as one
// replacement: a kill at any moment leaves all the old values or all the new ones. Batches nest;
// only the outermost commit writes. A batch that ends without commit puts the store back as it
// was when the batch began, as does a commit that fails.
class SettingsBatch {
public:
    explicit SettingsBatch(SettingsStore& store);
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

    WriteResult commit();
    // Keeps the batch's values in the store for its next write instead of writing now: what a
    // window's close remembers (its place) is written with the program's own close, so opening
    // and closing a window costs no write of the file.
    void commitLater();

private:
    SettingsStore& store_;
    regfile::Document before_;
    bool finished_ = false;
};

// The registry accessor the logic uses: one open key at a time, as TRegistry does.
class RegistryKey {
public:
    static constexpr const char* programKey = "SOFTWARE\\Wexlo\\Cyclora";

    explicit RegistryKey(SettingsStore& store);

    // False when the key does not exist and canCreate is not set, or when it cannot be created.
    bool openKey(const QString& keyPath, bool canCreate);
    void closeKey();
    bool isOpen() const { return open_; }

    // Throw SettingsError when the value is missing or of another type.
    bool readBool(const QString& name) const;
    qint32 readInteger(const QString& name) const;
    // "" when missing; throws SettingsError when of another type.
    QString readString(const QString& name) const;

    // Throw SettingsError when the value cannot be stored.
    void writeBool(const QString& name, bool value);
    void writeInteger(const QString& name, qint32 value);
    void writeString(const QString& name, const QString& value);

private:
    QVariant read(const QString& name) const;
    void write(const QString& name, const QVariant& value);

    SettingsStore& store_;
    QString keyPath_;
    bool open_ = false;
};

enum class KeyOpening {
    Existing,      // a missing key is not created
    CreateMissing, // a missing key is created
};

enum class KeyAccess {
    Done,      // the key opened and every read or write succeeded
    NotOpened, // missing (or not creatable): nothing was read or written
    Failed,    // a read or write threw; what came before it stands
};

// Opens the key, runs `use` on it and closes it again, whatever happens in between; the one way
// the program's settings code reaches a key.
KeyAccess accessKey(SettingsStore& store, const QString& keyPath, KeyOpening opening,
                    const std::function<void(RegistryKey&)>& use);

} // namespace cyclora::platform
