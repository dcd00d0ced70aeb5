/*
 * Reads and writes the REGEDIT4 text form. parseLines splits the bytes into lines and marks each
 * line that was not valid UTF-8; a Parser then walks the lines once, keeping a current section and
 * case-folded indexes that merge repeated names. parse accepts only a file with no bad lines, and
 * format writes a Document back in the same form. mergeInto, findKey and findValue work on
 * Documents by case-insensitive name.
 */
#include "platform/settings_file.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringList>

namespace cyclora::platform::regfile {

namespace {

const QString header = QStringLiteral("REGEDIT4");

// Reads a quoted name or string starting at text[pos] == '"'; pos ends after the closing quote.
// Regedit escapes only \\ and \"; \n and \r stand for line breaks, which a line cannot hold.
std::optional<QString> readQuoted(const QString& text, qsizetype& pos) {
    // Example: for the text "ab"=1 and pos 0, the result is ab and pos is left at 4, on the '='.
    if (pos >= text.size() || text[pos] != u'"')
        return std::nullopt;
    QString result;
    for (++pos; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (c == u'"') {
            ++pos;
            return result;
        }
        if (c == u'\\') {
            // A backslash as the last character leaves the escape unfinished, so the text is
            // rejected, as an unclosed quote is.
            if (++pos == text.size())
                return std::nullopt;
            const QChar escaped = text[pos];
            if (escaped == u'n')
                result.append(u'\n');
            else if (escaped == u'r')
                result.append(u'\r');
            else
                result.append(escaped);
        } else {
            result.append(c);
        }
    }
    // The line ended before the closing quote.
    return std::nullopt;
}

// Undoes readQuoted: line breaks become \n and \r so the value stays on one line, and reading the
// result back gives the same text.
QString quoted(const QString& text) {
    QString result;
    result.reserve(text.size() + 2);
    result.append(u'"');
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"') {
            result.append(u'\\');
            result.append(c);
        } else if (c == u'\n') {
            result.append(QLatin1String("\\n"));
        } else if (c == u'\r') {
            result.append(QLatin1String("\\r"));
        } else {
            result.append(c);
        }
    }
    result.append(u'"');
    return result;
}

std::optional<qint32> readDword(QStringView digits) {
    // At most eight hex digits keep the value within 32 bits, so value * 16 + digit cannot
    // overflow.
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    quint32 value = 0;
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        quint32 digit = 0;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + digit;
    }
    // Values above 7fffffff come back negative; ffffffff gives -1, and format writes those same
    // bits back.
    return static_cast<qint32>(value);
}

// These forms are kept word for word as Raw: a lone '-' and hex data, with or without a type.
bool isRawData(const QString& data) {
    return data == QLatin1String("-") || data.startsWith(QLatin1String("hex:")) ||
           data.startsWith(QLatin1String("hex("));
}

class Parser {
public:
    // readable[i]: lines[i] was valid UTF-8.
    std::optional<ParsedFile> run(const QStringList& lines, const QList<bool>& readable) {
        // Leading blank lines are skipped. A file with nothing else is an empty document, not a
        // failure.
        qsizetype i = 0;
        while (i < lines.size() && lines[i].trimmed().isEmpty())
            ++i;
        if (i == lines.size())
            return ParsedFile{};
        // The first non-blank line must be the header; otherwise the bytes are not taken as this
        // form at all.
        if (!readable[i] || lines[i].trimmed() != header)
            return std::nullopt;
        qsizetype badLines = 0;
        for (++i; i < lines.size(); ++i) {
            QString line = lines[i].trimmed();
            if (line.isEmpty() || line.startsWith(u';'))
                continue;
            if (line.startsWith(u'[')) {
                // "[]" has size 2 and is rejected, so a header needs at least one character
                // between its brackets.
                if (!readable[i] || !line.endsWith(u']') || line.size() < 3) {
                    // The values below belong to no section that can be named.
                    ++badLines;
                    // With current_ at -1, every value line up to the next good header also counts
                    // as bad.
                    current_ = -1;
                    continue;
                }
                openSection(line.mid(1, line.size() - 2));
                continue;
            }
            // Value lines before any section count as bad too.
            if (!readable[i] || current_ < 0 || !readValue(lines, i))
                ++badLines;
        }
        return ParsedFile{std::move(document_), badLines};
    }

private:
    // Section names are looked up case-folded, so [A\b] and [a\B] share one Key, spelled as first
    // seen. The Key and its value index are appended together, so valueIndex_[k] always belongs to
    // document_.keys[k].
    void openSection(const QString& path) {
        const QString folded = path.toCaseFolded();
        auto found = keyIndex_.constFind(folded);
        if (found != keyIndex_.constEnd()) {
            current_ = *found;
            return;
        }
        current_ = document_.keys.size();
        keyIndex_.insert(folded, current_);
        document_.keys.append(Key{path, {}});
        valueIndex_.append(QHash<QString, qsizetype>());
    }

    // Reads the value on lines[i]; i ends on its last line.
    bool readValue(const QStringList& lines, qsizetype& i) {
        const QString line = lines[i].trimmed();
        Value value;
        qsizetype pos = 0;
        // '@' is the default value, which keeps an empty name.
        if (line.startsWith(u'@')) {
            pos = 1;
        } else {
            const std::optional<QString> name = readQuoted(line, pos);
            if (!name)
                return false;
            value.name = *name;
        }
        if (pos >= line.size() || line[pos] != u'=')
            return false;
        ++pos;
        QString data = line.mid(pos);
        if (data.startsWith(u'"')) {
            qsizetype end = 0;
            const std::optional<QString> text = readQuoted(data, end);
            // Anything other than whitespace after the closing quote makes the line bad.
            if (!text || !data.mid(end).trimmed().isEmpty())
                return false;
            value.type = Value::Type::String;
            value.text = *text;
        } else if (data.startsWith(QLatin1String("dword:"))) {
            // The dword takes the rest of the line, so any trailing text makes it fail.
            const std::optional<qint32> number = readDword(QStringView(data).mid(6));
            if (!number)
                return false;
            value.type = Value::Type::Integer;
            value.integer = *number;
        } else if (isRawData(data)) {
            // Data of other types may go on over lines ending in a backslash.
            while (data.endsWith(u'\\')) {
                // The continuation lines are consumed here, so i moves past them and the outer
                // loop never reads them as lines of their own. On the last line the backslash is
                // simply dropped. Trimming after each join lets a joined line that again ends in a
                // backslash continue the loop.
                data.chop(1);
                if (i + 1 < lines.size())
                    data.append(lines[++i].trimmed());
                data = data.trimmed();
            }
            value.type = Value::Type::Raw;
            value.text = data;
        } else {
            // Any other data, such as a bare number, makes the line bad.
            return false;
        }
        store(std::move(value));
        return true;
    }

    void store(Value value) {
        Key& key = document_.keys[current_];
        QHash<QString, qsizetype>& index = valueIndex_[current_];
        const QString folded = value.name.toCaseFolded();
        auto found = index.constFind(folded);
        // A later value with the same name in any case replaces the earlier one in its position,
        // and its own spelling of the name replaces the earlier spelling.
        if (found != index.constEnd()) {
            key.values[*found] = std::move(value);
            return;
        }
        index.insert(folded, key.values.size());
        key.values.append(std::move(value));
    }

    Document document_;
    QHash<QString, qsizetype> keyIndex_;
    QList<QHash<QString, qsizetype>> valueIndex_;
    qsizetype current_ = -1;
};

} // namespace

std::optional<ParsedFile> parseLines(const QByteArray& bytes) {
    QByteArrayView content = bytes;
    // A UTF-8 byte order mark is dropped before splitting.
    if (content.startsWith("\xEF\xBB\xBF"))
        content = content.sliced(3);
    QStringList lines;
    QList<bool> readable;
    qsizetype start = 0;
    // Using <= runs the loop once after the last newline. The bytes a\n give the lines "a" and "",
    // and empty bytes give one empty line. Such lines are then skipped as blank.
    while (start <= content.size()) {
        qsizetype end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        QByteArrayView line = content.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        // A line in another encoding would lose its characters on the next write.
        QStringDecoder decoder(QStringDecoder::Utf8);
        lines.append(decoder.decode(line));
        readable.append(!decoder.hasError());
        start = end + 1;
    }
    return Parser().run(lines, readable);
}

std::optional<Document> parse(const QByteArray& bytes) {
    std::optional<ParsedFile> parsed = parseLines(bytes);
    if (!parsed || parsed->badLines > 0)
        return std::nullopt;
    return std::move(parsed->document);
}

// Keys and values are matched without regard to case. A new key keeps from's spelling, and a
// replaced value takes from's name along with its data.
void mergeInto(Document& into, const Document& from) {
    for (const Key& key : from.keys) {
        if (key.values.isEmpty())
            continue;
        qsizetype k = findKey(into, key.path);
        if (k < 0) {
            into.keys.append(Key{key.path, {}});
            k = into.keys.size() - 1;
        }
        for (const Value& value : key.values) {
            const qsizetype v = findValue(into.keys[k], value.name);
            if (v < 0)
                into.keys[k].values.append(value);
            else
                into.keys[k].values[v] = value;
        }
    }
}

// Each key becomes a header line, followed by its values in order and then a blank line. A dword
// is written as eight lowercase hex digits, so 10 becomes dword:0000000a. Raw data is written as
// it was read, with its continuation lines joined into one.
QByteArray format(const Document& document) {
    QString text = header + QLatin1String("\n\n");
    for (const Key& key : document.keys) {
        text += u'[' + key.path + QLatin1String("]\n");
        for (const Value& value : key.values) {
            text += value.name.isEmpty() ? QStringLiteral("@") : quoted(value.name);
            text += u'=';
            switch (value.type) {
            case Value::Type::Integer:
                text += QLatin1String("dword:") +
                        QStringLiteral("%1").arg(static_cast<quint32>(value.integer), 8, 16,
                                                 QLatin1Char('0'));
                break;
            case Value::Type::String: text += quoted(value.text); break;
            case Value::Type::Raw: text += value.text; break;
            }
            text += u'\n';
        }
        text += u'\n';
    }
    return text.toUtf8();
}

bool sameName(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// Scans in order and returns the first case-insensitive match.
qsizetype findKey(const Document& document, const QString& path) {
    for (qsizetype i = 0; i < document.keys.size(); ++i)
        if (sameName(document.keys[i].path, path))
            return i;
    return -1;
}

qsizetype findValue(const Key& key, const QString& name) {
    for (qsizetype i = 0; i < key.values.size(); ++i)
        if (sameName(key.values[i].name, name))
            return i;
    return -1;
}

} // namespace cyclora::platform::regfile
