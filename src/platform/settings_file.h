#pragma once
// The REGEDIT4 text form of the settings store: parsing and writing whole files. Kept apart from
// the store so the reader can be tested and fuzzed without touching the disk.
#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace cyclora::platform::regfile {

struct Value {
    enum class Type {
        Integer, // dword:0000000a
        String,  // "text"
        Raw,     // any other type (hex:..., hex(2):...), kept as written after the '='
    };
    QString name; // empty for the default value, written as @
    Type type = Type::String;
    qint32 integer = 0;
    QString text; // the string, or the raw data of another type

    friend bool operator==(const Value&, const Value&) = default;
};

struct Key {
    QString path; // the section name, e.g. HKEY_LOCAL_MACHINE\SOFTWARE\Wexlo\Cyclora
    QList<Value> values;

    friend bool operator==(const Key&, const Key&) = default;
};

// Keys and values in file order; names are unique up to case within their scope.
struct Document {
    QList<Key> keys;

    friend bool operator==(const Document&, const Document&) = default;
};

// Null when the bytes are not a REGEDIT4 file in valid UTF-8. An empty file is an empty document.
// Sections or values named twice (in any case) are merged, the later value winning.
std::optional<Document> parse(const QByteArray& bytes);

QByteArray format(const Document& document);

// Registry names compare without regard to case.
bool sameName(const QString& a, const QString& b);
// Index in the list, or -1.
qsizetype findKey(const Document& document, const QString& path);
qsizetype findValue(const Key& key, const QString& name);

} // namespace cyclora::platform::regfile
