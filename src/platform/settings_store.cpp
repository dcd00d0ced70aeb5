/*
 * Holds the settings as a REGEDIT4 Document in memory and writes the whole file on each change.
 * SettingsStore loads the file once when it is built, recovering what it can from a damaged file
 * and its backup. setValue and createKey build a changed copy and hand it to store, which saves
 * before adopting it unless a SettingsBatch is open. A batch defers the save to its commit and
 * restores the earlier document if dropped uncommitted. RegistryKey and accessKey read and write
 * by key path under HKEY_LOCAL_MACHINE and report problems as SettingsError.
 */
#include "platform/settings_store.h"

#include "platform/bounded_read.h"

#include <QDir>
#include <QFileInfo>

namespace cyclora::platform {

namespace {

const QString hive = QStringLiteral("HKEY_LOCAL_MACHINE");

// "\Software\X\" gives HKEY_LOCAL_MACHINE\Software\X, and an empty path gives the hive itself.
QString sectionName(const QString& keyPath) {
    QString path = keyPath;
    while (path.startsWith(u'\\'))
        path.remove(0, 1);
    while (path.endsWith(u'\\'))
        path.chop(1);
    return path.isEmpty() ? hive : hive + u'\\' + path;
}

QString describe(const QString& keyPath, const QString& name) {
    return keyPath + QStringLiteral(" : ") + name;
}

} // namespace

SettingsError::SettingsError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString SettingsStore::defaultFilePath() {
    // CYCLORA_REGISTRY overrides everything. Without it, and with XDG_CONFIG_HOME unset, the file
    // is ~/.config/wexlo/cyclora.reg.
    const QString explicitPath = qEnvironmentVariable("CYCLORA_REGISTRY");
    if (!explicitPath.isEmpty())
        return explicitPath;
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Relative values are to be ignored, as for every XDG base directory.
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/wexlo/cyclora.reg");
}

SettingsStore::SettingsStore(QString filePath, Leftovers leftovers)
    : filePath_(std::move(filePath)) {
    // Leftovers are removed before loading, for both the settings file and its backup, and only
    // when asked for.
    if (leftovers == Leftovers::Remove) {
        const QDateTime started = processStartTime();
        removeStaleTemporaryFiles(filePath_, started);
        removeStaleTemporaryFiles(backupPath(), started);
    }
    load();
}

void SettingsStore::load() {
    BoundedRead read = readBoundedFile(filePath_);
    switch (read.status) {
    // A missing file leaves the document empty, and the first save creates the file.
    case BoundedRead::Status::Missing: return;
    case BoundedRead::Status::Refused:
    case BoundedRead::Status::Unreadable:
        // Marks the store so that save refuses to overwrite a file it could not read.
        unreadable_ = true;
        unreadableReason_ = read.error;
        return;
    case BoundedRead::Status::Ok: break;
    }
    const std::optional<regfile::ParsedFile> parsed = regfile::parseLines(read.bytes);
    // Only a file in which every line parsed is taken as it is.
    if (parsed && parsed->badLines == 0) {
        document_ = parsed->document;
        return;
    }
    // The raw bytes are kept so that save can write them to .damaged before the file is replaced.
    damaged_ = true;
    damagedBytes_ = std::move(read.bytes);
    // The file it replaced is the last complete one; the lines that still parse are newer.
    const BoundedRead backup = readBoundedFile(backupPath());
    if (backup.status == BoundedRead::Status::Ok)
        if (std::optional<regfile::Document> document = regfile::parse(backup.bytes))
            document_ = std::move(*document);
    // The lines that parsed are merged over the backup, so a value found in both takes the damaged
    // file's value. Without a header, parsed is null and only the backup is used.
    if (parsed)
        regfile::mergeInto(document_, parsed->document);
}

void SettingsStore::save(const regfile::Document& document) {
    if (unreadable_)
        throw SettingsError(
            QStringLiteral("The settings file %1 could not be read (%2); it is left "
                           "as it is")
                .arg(filePath_, unreadableReason_));
    const QString folder = QFileInfo(filePath_).absolutePath();
    if (!QDir().mkpath(folder))
        throw SettingsError(QStringLiteral("Cannot create the folder %1").arg(folder));

    // What could not be read is kept for the user before anything replaces it; it is no backup,
    // so the one from before it stays.
    if (damaged_) {
        if (const WriteResult kept =
                writeFile(filePath_ + QStringLiteral(".damaged"), damagedBytes_);
            !kept)
            throw SettingsError(kept.error);
    }
    // A backup path is passed only when the file on disk parsed fully.
    const WriteResult written =
        writeFile(filePath_, regfile::format(document), {damaged_ ? QString() : backupPath()});
    if (!written)
        throw SettingsError(written.error);
    // Once a write succeeds the damage is gone, so the next save backs up again, and nothing is
    // left pending.
    damaged_ = false;
    damagedBytes_.clear();
    pending_ = false;
}

void SettingsStore::store(regfile::Document next) {
    // Outside a batch the save comes first and throws on failure, so document_ keeps its old value
    // when the write fails. Inside a batch only memory changes.
    if (batchDepth_ == 0)
        save(next);
    document_ = std::move(next);
}

// Writes what commitLater left pending, but only once no batch is open.
void SettingsStore::writePending() {
    if (pending_ && batchDepth_ == 0)
        save(document_);
}

bool SettingsStore::keyExists(const QString& keyPath) const {
    const QString section = sectionName(keyPath);
    // The trailing backslash keeps X\Ab from counting as below X\A. A key exists when it or any
    // key below it is listed.
    const QString below = section + u'\\';
    for (const regfile::Key& key : document_.keys)
        if (regfile::sameName(key.path, section) || key.path.startsWith(below, Qt::CaseInsensitive))
            return true;
    return false;
}

void SettingsStore::createKey(const QString& keyPath) {
    const QString section = sectionName(keyPath);
    // These characters would break the section header when it is written: ']' would end it early
    // and a line break would split it.
    if (section.contains(u'\n') || section.contains(u'\r') || section.contains(u']'))
        throw SettingsError(QStringLiteral("Invalid key name %1").arg(keyPath));
    if (regfile::findKey(document_, section) >= 0)
        return;
    regfile::Document next = document_;
    next.keys.append(regfile::Key{section, {}});
    store(std::move(next));
}

QVariant SettingsStore::value(const QString& keyPath, const QString& name) const {
    const qsizetype k = regfile::findKey(document_, sectionName(keyPath));
    if (k < 0)
        return {};
    const regfile::Key& key = document_.keys[k];
    const qsizetype v = regfile::findValue(key, name);
    if (v < 0)
        return {};
    const regfile::Value& value = key.values[v];
    switch (value.type) {
    case regfile::Value::Type::Integer: return QVariant(static_cast<int>(value.integer));
    case regfile::Value::Type::String: return QVariant(value.text);
    case regfile::Value::Type::Raw: break;
    }
    // Raw data comes back as UTF-8 bytes, so readInteger and readString treat it as neither an
    // integer nor a string.
    return QVariant(value.text.toUtf8());
}

void SettingsStore::setValue(const QString& keyPath, const QString& name, const QVariant& value) {
    regfile::Value stored;
    stored.name = name;
    // Only bool, int and QString are kept. A bool is stored as dword 0 or 1, so it reads back as
    // an int.
    switch (value.typeId()) {
    case QMetaType::Bool:
        stored.type = regfile::Value::Type::Integer;
        stored.integer = value.toBool() ? 1 : 0;
        break;
    case QMetaType::Int:
        stored.type = regfile::Value::Type::Integer;
        stored.integer = value.toInt();
        break;
    case QMetaType::QString:
        stored.type = regfile::Value::Type::String;
        stored.text = value.toString();
        break;
    default:
        throw SettingsError(QStringLiteral("Unsupported type for %1").arg(describe(keyPath, name)));
    }

    const QString section = sectionName(keyPath);
    if (section.contains(u'\n') || section.contains(u'\r') || section.contains(u']'))
        throw SettingsError(QStringLiteral("Invalid key name %1").arg(keyPath));
    regfile::Document next = document_;
    qsizetype k = regfile::findKey(next, section);
    if (k < 0) {
        k = next.keys.size();
        next.keys.append(regfile::Key{section, {}});
    }
    regfile::Key& key = next.keys[k];
    const qsizetype v = regfile::findValue(key, name);
    if (v < 0) {
        key.values.append(std::move(stored));
    } else {
        stored.name = key.values[v].name; // keep the spelling found in the file
        key.values[v] = std::move(stored);
    }
    store(std::move(next));
}

// Copies the document on entry so it can be restored if the batch is dropped or its save fails.
// Batches nest by depth.
SettingsBatch::SettingsBatch(SettingsStore& store) : store_(store), before_(store.document_) {
    ++store_.batchDepth_;
}

SettingsBatch::~SettingsBatch() {
    if (finished_)
        return;
    // Dropping an uncommitted batch discards every change made since it began, including those of
    // inner batches that were already committed.
    store_.document_ = std::move(before_);
    --store_.batchDepth_;
}

WriteResult SettingsBatch::commit() {
    if (finished_)
        return {};
    finished_ = true;
    // An inner commit only lowers the depth; the outermost commit saves its changes.
    if (--store_.batchDepth_ > 0)
        return {};
    try {
        // On failure the document goes back to where the batch began, and the error text is
        // returned. The depth is already lowered, so the store stays usable.
        store_.save(store_.document_);
    } catch (const SettingsError& error) {
        store_.document_ = std::move(before_);
        return {QString::fromStdString(error.what())};
    }
    return {};
}

// Keeps the changes in memory and marks them pending for writePending or the next save.
void SettingsBatch::commitLater() {
    if (finished_)
        return;
    finished_ = true;
    --store_.batchDepth_;
    store_.pending_ = true;
}

RegistryKey::RegistryKey(SettingsStore& store) : store_(store) {}

bool RegistryKey::openKey(const QString& keyPath, bool canCreate) {
    // Closing first means a failed open leaves no key open. A missing key is created only when
    // canCreate is true, and a failure to create it, such as an invalid name, gives false rather
    // than an exception.
    closeKey();
    if (!store_.keyExists(keyPath)) {
        if (!canCreate)
            return false;
        try {
            store_.createKey(keyPath);
        } catch (const SettingsError&) {
            return false;
        }
    }
    keyPath_ = keyPath;
    open_ = true;
    return true;
}

void RegistryKey::closeKey() {
    open_ = false;
    keyPath_.clear();
}

QVariant RegistryKey::read(const QString& name) const {
    if (!open_)
        throw SettingsError(QStringLiteral("No key is open to read %1").arg(name));
    return store_.value(keyPath_, name);
}

// A missing value throws through readInteger rather than reading as false.
bool RegistryKey::readBool(const QString& name) const { return readInteger(name) != 0; }

qint32 RegistryKey::readInteger(const QString& name) const {
    const QVariant value = read(name);
    if (value.typeId() != QMetaType::Int)
        throw SettingsError(
            QStringLiteral("%1 is missing or not an integer").arg(describe(keyPath_, name)));
    return value.toInt();
}

QString RegistryKey::readString(const QString& name) const {
    const QVariant value = read(name);
    // A missing string reads as empty, while a missing integer throws.
    if (!value.isValid())
        return {};
    if (value.typeId() != QMetaType::QString)
        throw SettingsError(QStringLiteral("%1 is not a string").arg(describe(keyPath_, name)));
    return value.toString();
}

void RegistryKey::write(const QString& name, const QVariant& value) {
    if (!open_)
        throw SettingsError(QStringLiteral("No key is open to write %1").arg(name));
    store_.setValue(keyPath_, name, value);
}

void RegistryKey::writeBool(const QString& name, bool value) {
    // The bool is written as int 1 or 0; setValue would store a bool as the same dword.
    write(name, QVariant(value ? 1 : 0));
}

void RegistryKey::writeInteger(const QString& name, qint32 value) {
    write(name, QVariant(static_cast<int>(value)));
}

void RegistryKey::writeString(const QString& name, const QString& value) {
    write(name, QVariant(value));
}

// Opens the key, runs use on it, then closes it. Only a SettingsError thrown by use becomes
// Failed; any other exception propagates.
KeyAccess accessKey(SettingsStore& store, const QString& keyPath, KeyOpening opening,
                    const std::function<void(RegistryKey&)>& use) {
    RegistryKey key(store);
    if (!key.openKey(keyPath, opening == KeyOpening::CreateMissing))
        return KeyAccess::NotOpened;
    KeyAccess outcome = KeyAccess::Done;
    try {
        use(key);
    } catch (const SettingsError&) {
        outcome = KeyAccess::Failed;
    }
    key.closeKey();
    return outcome;
}

} // namespace cyclora::platform
