#include "namesdb/order_proofs.h"

#include "namesdb/collation.h"
#include "platform/bounded_read.h"
#include "platform/file_writer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QtEndian>

#include <algorithm>

namespace cyclora::namesdb {

namespace {

// Enough for the few names files one uses in turn; the file stays under a kilobyte.
constexpr qsizetype keptProofs = 16;
constexpr qsizetype keyLength = 32; // the first 128 bits of a SHA-256 in hex

struct ProofFile {
    QMutex mutex;
    QString path;
    bool read = false;
    // Only a regular file (or none) is ever written or read: a FIFO or a device there would
    // hold up the start, and a folder is someone else's.
    bool writable = false;
    QByteArrayList keys; // most recent first
};

ProofFile& proofFile() {
    static ProofFile file;
    return file;
}

bool isKey(QByteArrayView line) {
    return line.size() == keyLength && std::all_of(line.begin(), line.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Anything but a list of keys (a damaged or foreign file) gives no proof.
void readKeys(ProofFile& file) {
    if (file.read)
        return;
    file.read = true;
    using platform::BoundedRead;
    const BoundedRead in = platform::readBoundedFile(file.path, 64 * 1024);
    // A regular file too large to be ours is replaced like a damaged one.
    file.writable = in.status == BoundedRead::Status::Ok ||
                    in.status == BoundedRead::Status::Missing ||
                    (in.status == BoundedRead::Status::Refused && QFileInfo(file.path).isFile());
    for (const QByteArray& line : in.bytes.split('\n')) {
        if (file.keys.size() == keptProofs)
            break;
        if (isKey(line) && !file.keys.contains(line))
            file.keys.append(line);
    }
}

} // namespace

void keepOrderProofsIn(const QString& path) {
    ProofFile& file = proofFile();
    const QMutexLocker lock(&file.mutex);
    file.path = path;
    file.read = false;
    file.writable = false;
    file.keys.clear();
}

QByteArray orderProofKey(const QList<QStringList>& groups) {
    {
        ProofFile& file = proofFile();
        const QMutexLocker lock(&file.mutex);
        if (file.path.isEmpty())
            return {};
    }
    const QByteArray identity = collationIdentity();
    if (identity.isEmpty())
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const auto addSize = [&hash](qsizetype size) {
        const quint64 bytes = qToLittleEndian(quint64(size));
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(&bytes), sizeof bytes));
    };
    addSize(identity.size());
    hash.addData(identity);
    addSize(groups.size());
    for (const QStringList& records : groups) {
        addSize(records.size());
        for (const QString& record : records) {
            addSize(record.size());
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(record.constData()),
                                        record.size() * qsizetype(sizeof(QChar))));
        }
    }
    return hash.result().first(keyLength / 2).toHex();
}

bool orderProven(const QByteArray& key) {
    ProofFile& file = proofFile();
    const QMutexLocker lock(&file.mutex);
    if (file.path.isEmpty() || key.isEmpty())
        return false;
    readKeys(file);
    return file.keys.contains(key);
}

void keepOrderProof(const QByteArray& key) {
    ProofFile& file = proofFile();
    const QMutexLocker lock(&file.mutex);
    if (file.path.isEmpty() || !isKey(key))
        return;
    readKeys(file);
    if (file.keys.value(0) == key)
        return;
    file.keys.removeAll(key);
    file.keys.prepend(key);
    while (file.keys.size() > keptProofs)
        file.keys.removeLast();
    if (!file.writable)
        return;
    // A cache: a folder that cannot be made or a file that cannot be written costs the check
    // next time, nothing more.
    QDir().mkpath(QFileInfo(file.path).path());
    platform::writeFile(file.path, file.keys.join('\n') + '\n');
}

} // namespace cyclora::namesdb
