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

// A file read line by line: what parses, and how many lines did not (a line that is not valid
// UTF-8 or has no known form, a value under a section header that did not parse). Null when the
// bytes are not a REGEDIT4 file at all. An empty file is an empty document. Sections or values
// named twice (in any case) are merged, the later value winning.
struct ParsedFile {
    Document document;
    qsizetype badLines = 0;
};
std::optional<ParsedFile> parseLines(const QByteArray& bytes);

// The whole file or nothing: null unless every line parses.
std::optional<Document> parse(const QByteArray& bytes);

// The values of `from` added to `into` with their keys, replacing values of the same names; a key
// without values adds nothing.
void mergeInto(Document& into, const Document& from);

QByteArray format(const Document& document);

// Registry names compare without regard to case.
bool sameName(const QString& a, const QString& b);
// Index in the list, or -1.
qsizetype findKey(const Document& document, const QString& path);
qsizetype findValue(const Key& key, const QString& name);

} // namespace cyclora::platform::regfile
