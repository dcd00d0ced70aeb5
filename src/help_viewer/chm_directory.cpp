/*
 * Checks a help file's directory before chmlib is let to walk it. chmDirectoryIsSound reads the
 * directory's offset and length from the file header, then the chunk length and the root and head
 * chunk numbers, and steps through every whole chunk. Index chunks (PMGI) go to indexChunkIsSound
 * and listing chunks (PMGL) to listingChunkIsSound. Every read goes through Cursor, which returns
 * nothing rather than reading past its end.
 */
#include "help_viewer/chm_directory.h"

#include <QtEndian>

#include <optional>

namespace cyclora::help {

namespace {

// Reads little-endian numbers and the directory's 7-bits-a-byte numbers, never past the end.
class Cursor {
public:
    // The end is clamped to the buffer, so a range claimed past the file's end is cut short.
    Cursor(const QByteArray& bytes, qsizetype at, qsizetype end)
        : bytes_(bytes), at_(at), end_(std::min(end, bytes.size())) {}

    template <typename T>
    std::optional<T> number(qsizetype offset) const {
        // The offset is absolute in bytes_ and is checked against end_ only, not against at_.
        if (offset < 0 || offset + qsizetype(sizeof(T)) > end_)
            return std::nullopt;
        return qFromLittleEndian<T>(bytes_.constData() + offset);
    }
    std::optional<quint64> encInt() {
        quint64 value = 0;
        // Groups of 7 bits come high part first, and a set top bit means more bytes follow; at
        // most 9 bytes are read. Example: 0x81 0x00 gives 128.
        for (int i = 0; i < 9 && at_ < end_; ++i) {
            const auto byte = static_cast<quint8>(bytes_[at_++]);
            value = (value << 7) | (byte & 0x7f);
            if (!(byte & 0x80))
                return value;
        }
        // Running out of bytes, or a ninth byte that still has its top bit set, gives nothing.
        return std::nullopt;
    }
    bool skip(quint64 count) {
        // The comparison is unsigned, so a huge count from the file is refused instead of wrapping
        // at_.
        if (count > quint64(end_ - at_))
            return false;
        at_ += qsizetype(count);
        return true;
    }
    bool atEnd() const { return at_ >= end_; }

private:
    const QByteArray& bytes_;
    qsizetype at_;
    qsizetype end_;
};

// Chunks start right after this many bytes of directory header.
constexpr qsizetype itspLength = 0x54;

bool indexChunkIsSound(const QByteArray& file, qsizetype chunkStart, qsizetype chunkLength,
                       quint64 chunk) {
    const Cursor header(file, chunkStart, chunkStart + chunkLength);
    // The free-space count sits at byte 4 of the chunk. Entries run from byte 8 up to the chunk's
    // length minus that free space, so the count must fit in chunkLength - 8.
    const auto freeSpace = header.number<quint32>(chunkStart + 4);
    if (!freeSpace || *freeSpace > quint64(chunkLength - 8))
        return false;
    Cursor entries(file, chunkStart + 8, chunkStart + chunkLength - qsizetype(*freeSpace));
    while (!entries.atEnd()) {
        const auto nameLength = entries.encInt();
        // Each entry is a name length, the name, and a child chunk number, which must be lower
        // than this chunk's.
        if (!nameLength || !entries.skip(*nameLength))
            return false;
        const auto child = entries.encInt();
        if (!child || *child >= chunk)
            return false;
    }
    return true;
}

bool listingChunkIsSound(const QByteArray& file, qsizetype chunkStart, qint64 chunk,
                         qint64 chunks) {
    const Cursor header(file, chunkStart, file.size());
    const auto next = header.number<qint32>(chunkStart + 16);
    // The next listing's number is at byte 16. It is -1 at the end of the chain, and otherwise
    // must be later than this chunk and inside the directory.
    return next && (*next == -1 || (*next > chunk && *next < chunks));
}

} // namespace

bool chmDirectoryIsSound(const QByteArray& file) {
    const Cursor whole(file, 0, file.size());
    if (!file.startsWith("ITSF"))
        return true; // not a help file at all: chmlib refuses it by itself
    const auto directory = whole.number<quint64>(72);
    const auto directoryLength = whole.number<quint64>(80);
    // The offset is checked against the size first, so size minus offset cannot wrap in the length
    // check.
    if (!directory || !directoryLength || *directory > quint64(file.size()) ||
        *directoryLength > quint64(file.size()) - *directory ||
        *directoryLength < quint64(itspLength))
        return false;
    const auto start = qsizetype(*directory);
    const auto chunkLength = whole.number<quint32>(start + 16);
    const auto root = whole.number<qint32>(start + 28);
    const auto head = whole.number<qint32>(start + 32);
    // At least 20 bytes covers the 4-byte number that listingChunkIsSound reads at byte 16.
    if (!chunkLength || !root || !head || *chunkLength < 20 || *chunkLength > (1u << 20))
        return false;
    const qsizetype chunksStart = start + itspLength;
    // Example: a length of 0x54 + 3 × 4096 with 4096-byte chunks gives 3. A partial chunk at the
    // end is not counted.
    const qint64 chunks = qint64(*directoryLength - quint64(itspLength)) / *chunkLength;
    for (qint64 chunk = 0; chunk < chunks; ++chunk) {
        const qsizetype at = chunksStart + qsizetype(chunk) * qsizetype(*chunkLength);
        // Near the end of the file, mid returns fewer than 4 bytes, so neither signature matches
        // and the chunk is passed over.
        const QByteArray signature = file.mid(at, 4);
        if (signature == "PMGI" &&
            !indexChunkIsSound(file, at, qsizetype(*chunkLength), quint64(chunk)))
            return false;
        if (signature == "PMGL" && !listingChunkIsSound(file, at, chunk, chunks))
            return false;
    }
    // Where chmlib starts: chunks inside the directory, or none (-1; below it, the first listing).
    return *root < chunks && *head < chunks && *head >= -1;
}

} // namespace cyclora::help
