#pragma once
// The program's settings store: a typed key-value tree with the semantics of the Windows
// registry, kept in one REGEDIT4 text file. Keys are paths under HKEY_LOCAL_MACHINE, such as
// "SOFTWARE\\Wexlo\\Cyclora\\MainForm"; values are 32-bit integers (booleans as 0 or 1) or strings.
#include <QMap>
#include <QString>
#include <QVariant>

#include <stdexcept>

namespace cyclora::platform {

// A read of a missing value or of another type, or a write that could not be stored.
class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const QString& message);
};

// The whole file, loaded once; every write replaces the file atomically.
class SettingsStore {
public:
    // The file named by $CYCLORA_REGISTRY, else $XDG_CONFIG_HOME/wexlo/cyclora.reg.
    static QString defaultFilePath();

    explicit SettingsStore(QString filePath);

    const QString& filePath() const { return filePath_; }

    bool keyExists(const QString& keyPath) const;
    // Creates the key (and its parents) and stores the file. Throws SettingsError on failure.
    void createKey(const QString& keyPath);

    // Empty QVariant when missing; int (qint32) or QString otherwise.
    QVariant value(const QString& keyPath, const QString& name) const;
    // Stores the file. Throws SettingsError on failure.
    void setValue(const QString& keyPath, const QString& name, const QVariant& value);

private:
    struct Key {
        QMap<QString, QVariant> values; // name -> int or QString
        QStringList order;              // names in file order, kept on rewrite
    };
    void load();
    void save();

    QString filePath_;
    QMap<QString, Key> keys_; // by key path, case-insensitive lookup through keyIndex
    QStringList keyOrder_;
    bool damagedKept_ = false;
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
    SettingsStore& store_;
    QString keyPath_;
    bool open_ = false;
};

} // namespace cyclora::platform
