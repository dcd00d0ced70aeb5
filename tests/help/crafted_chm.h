#pragma once
// A help file made byte by byte: one directory chunk, every object stored uncompressed, and each
// object's stored length free to differ from its bytes, as in a damaged or crafted file.
#include <QByteArray>
#include <QtEndian>

#include <cstdint>
#include <optional>
#include <vector>

namespace crafted {

struct Object {
    QByteArray path;                    // "/html/a.htm"
    QByteArray bytes;                   // what is stored
    std::optional<quint64> length = {}; // the length the directory gives; bytes.size() if unset
};

template <typename T>
void put(QByteArray& out, T value) {
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

// The directory's variable-length numbers: 7 bits a byte, most significant first.
inline void putEncInt(QByteArray& out, quint64 value) {
    QByteArray reversed;
    do {
        reversed.prepend(static_cast<char>((value & 0x7f) | (reversed.isEmpty() ? 0 : 0x80)));
        value >>= 7;
    } while (value != 0);
    out.append(reversed);
}

inline QByteArray chmFile(const std::vector<Object>& objects) {
    constexpr quint32 itsfLength = 0x60;
    constexpr quint32 itspLength = 0x54;
    constexpr quint32 chunkLength = 0x1000;
    constexpr quint32 pmglLength = 20;

    QByteArray entries;
    QByteArray content;
    for (const Object& object : objects) {
        putEncInt(entries, static_cast<quint64>(object.path.size()));
        entries.append(object.path);
        putEncInt(entries, 0); // uncompressed section
        putEncInt(entries, static_cast<quint64>(content.size()));
        putEncInt(entries, object.length.value_or(static_cast<quint64>(object.bytes.size())));
        content.append(object.bytes);
    }
    Q_ASSERT(pmglLength + entries.size() <= chunkLength);

    QByteArray out;
    out.append("ITSF");
    put<qint32>(out, 3);
    put<qint32>(out, itsfLength);
    put<qint32>(out, 1);
    put<quint32>(out, 0);
    put<quint32>(out, 0x409);
    out.append(QByteArray(32, '\0')); // the two GUIDs
    put<quint64>(out, itsfLength);    // header section: none needed
    put<quint64>(out, 0);
    put<quint64>(out, itsfLength); // directory
    put<quint64>(out, itspLength + chunkLength);
    put<quint64>(out, itsfLength + itspLength + chunkLength); // content

    out.append("ITSP");
    put<qint32>(out, 1);
    put<qint32>(out, itspLength);
    put<qint32>(out, 10);
    put<quint32>(out, chunkLength);
    put<qint32>(out, 2);
    put<qint32>(out, 1);  // depth
    put<qint32>(out, -1); // no index chunk: the listing chunk is the root
    put<qint32>(out, 0);  // first listing chunk
    put<qint32>(out, 0);  // last listing chunk
    put<qint32>(out, -1);
    put<quint32>(out, 1); // chunks
    put<quint32>(out, 0x409);
    out.append(QByteArray(32, '\0'));

    out.append("PMGL");
    put<quint32>(out, chunkLength - pmglLength - static_cast<quint32>(entries.size()));
    put<quint32>(out, 0);
    put<qint32>(out, -1);
    put<qint32>(out, -1);
    out.append(entries);
    out.append(QByteArray(chunkLength - pmglLength - entries.size(), '\0'));

    out.append(content);
    return out;
}

// #SYSTEM with a title (code 3) and a default page (code 2).
inline QByteArray systemObject(const QByteArray& title, const QByteArray& defaultPage) {
    QByteArray out;
    put<quint32>(out, 3);
    for (const auto& [code, text] : {std::pair{quint16{2}, defaultPage}, {quint16{3}, title}}) {
        put<quint16>(out, code);
        put<quint16>(out, static_cast<quint16>(text.size() + 1));
        out.append(text).append('\0');
    }
    return out;
}

} // namespace crafted
