#include "namesdb/database_format.h"

#include "platform/bounded_read.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace cyclora::namesdb {

namespace {

constexpr char ctrlZ = '\x1a';

// Eight bytes at a time: a large file is checked in a fraction of the time it takes to read.
bool isAscii(QByteArrayView text) {
    const char* at = text.data();
    qsizetype left = text.size();
    std::uint64_t bits = 0;
    for (; left >= 8; at += 8, left -= 8) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        bits |= word;
    }
    for (; left > 0; ++at, --left)
        bits |= static_cast<unsigned char>(*at);
    return (bits & 0x8080808080808080u) == 0;
}

class LineDecoder {
public:
    // A text of ASCII alone (nearly every file) reads the same in every encoding here, and its
    // lines need no check one by one.
    explicit LineDecoder(QByteArrayView text) : ascii_(isAscii(text)) {}

    QString decode(QByteArrayView line) {
        if (ascii_ || isAscii(line))
            return QString::fromLatin1(line);
        // Stateless: a sequence cut off at the line end counts as an error, not as pending input.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                        QStringConverter::Flag::ConvertInitialBom);
        QString text = utf8(line);
        if (!utf8.hasError())
            return text;
        // Made only when a line needs it: opening the converter costs more than most files.
        if (!windows1252_)
            windows1252_.emplace("windows-1252", QStringConverter::Flag::Stateless);
        if (windows1252_->isValid())
            return (*windows1252_)(line);
        return QString::fromLatin1(line);
    }

private:
    bool ascii_;
    std::optional<QStringDecoder> windows1252_;
};

QString writableName(QString text) {
    for (QChar& c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char(ctrlZ))
            c = QLatin1Char(' ');
    }
    return text;
}

// The text up to Ctrl-Z, without a BOM.
QByteArrayView textPart(QByteArrayView data) {
    if (const qsizetype end = data.indexOf(ctrlZ); end >= 0)
        data = data.first(end);
    if (data.startsWith("\xEF\xBB\xBF")) // a BOM some editors add
        data = data.sliced(3);
    return data;
}

// Calls `take` with each line of the text, without any CR: LF ends a line, or CR in a text without
// any LF (old Mac files would otherwise read as one line). The lines are read in place; only a
// line with a CR inside is copied.
template <typename Take>
void forEachLine(QByteArrayView text, Take take) {
    const char end = text.contains('\n') ? '\n' : '\r';
    QByteArray withoutCr;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype stop = text.indexOf(end, start);
        if (stop < 0)
            stop = text.size();
        QByteArrayView line = text.sliced(start, stop - start);
        start = stop + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.contains('\r')) {
            withoutCr = line.toByteArray();
            withoutCr.removeIf([](char c) { return c == '\r'; });
            line = withoutCr;
        }
        take(line);
    }
}

} // namespace

QStringList textLines(QByteArrayView data) {
    const QByteArrayView text = textPart(data);
    QStringList lines;
    LineDecoder decoder(text);
    forEachLine(text, [&](QByteArrayView line) { lines.append(decoder.decode(line)); });
    return lines;
}

namespace {

// The groups of the text. With `overlong`, nothing once a line is longer than maxStoredLineBytes:
// its number (from 1) goes there, and no line after it is decoded.
std::optional<QList<Group>> parseGroups(QByteArrayView data, qsizetype* overlong) {
    const QByteArrayView text = textPart(data);

    QList<Group> groups;
    QList<QStringList> records; // per group, sorted once at the end
    LineDecoder decoder(text);
    qsizetype lineNumber = 0;
    bool refused = false;
    forEachLine(text, [&](QByteArrayView bytes) {
        ++lineNumber;
        if (refused)
            return;
        if (overlong && bytes.size() > maxStoredLineBytes) {
            refused = true;
            *overlong = lineNumber;
            return;
        }
        if (bytes.isEmpty() || bytes.front() == ';')
            return;
        const QString line = decoder.decode(bytes);
        if (line.startsWith(QLatin1Char('#'))) {
            groups.append(Group{line.mid(1), PersonSet()});
            records.append(QStringList());
        } else if (!records.isEmpty()) {
            records.last().append(line);
        }
    });
    if (refused)
        return std::nullopt;
    QList<PersonSet> sets = PersonSet::fromGroupRecords(std::move(records));
    for (qsizetype i = 0; i < groups.size(); ++i)
        groups[i].persons = std::move(sets[i]);
    return groups;
}

} // namespace

QList<Group> parseDatabaseText(QByteArrayView data) { return *parseGroups(data, nullptr); }

namespace {

// Writes the text as UTF-8 at `at`, which has room for three bytes per UTF-16 unit.
char* putUtf8(char* at, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::memcpy(at, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return at + bytes.size();
}

// Most records are ASCII and need no mend: their bytes go in as they are, in one pass over the
// text and without a copy of it. Null for any other record, of which nothing then counts.
char* putPlainAscii(char* at, const QString& record) {
    if (record.isEmpty())
        return nullptr;
    const char16_t first = record.front().unicode();
    if (first == u'#' || first == u';')
        return nullptr;
    const auto unwritable = [](char16_t u) {
        return u >= 0x80 || u == u'\r' || u == u'\n' || u == 0x1a;
    };
    const char16_t* units = reinterpret_cast<const char16_t*>(record.constData());
    const qsizetype size = record.size();
    qsizetype i = 0;
    // Four UTF-16 units a step, checked together: any unit of 0x80 or more, or under 0x20 (where
    // the three refused control characters are), sends the four through the exact check.
    for (; i + 4 <= size; i += 4) {
        std::uint64_t four;
        std::memcpy(&four, units + i, sizeof four);
        const bool plain = (four & 0xff80ff80ff80ff80u) == 0 &&
                           ((four - 0x0020002000200020u) & ~four & 0x8000800080008000u) == 0;
        if (!plain && (unwritable(units[i]) || unwritable(units[i + 1]) ||
                       unwritable(units[i + 2]) || unwritable(units[i + 3])))
            return nullptr;
        at[i] = static_cast<char>(four);
        at[i + 1] = static_cast<char>(four >> 16);
        at[i + 2] = static_cast<char>(four >> 32);
        at[i + 3] = static_cast<char>(four >> 48);
    }
    for (; i < size; ++i) {
        if (unwritable(units[i]))
            return nullptr;
        at[i] = static_cast<char>(units[i]);
    }
    return at + size;
}

char* putBytes(char* at, QByteArrayView bytes) {
    std::memcpy(at, bytes.data(), static_cast<std::size_t>(bytes.size()));
    return at + bytes.size();
}

} // namespace

QByteArray formatDatabase(const NamesDatabase& database, QByteArrayView lineEnd) {
    // Sized for plain ASCII, which nearly every record is, and written through one pointer: a
    // database of a hundred thousand persons makes that worth it. Room grows for the others (a
    // mend adds a blank; UTF-8 takes at most three bytes per UTF-16 unit).
    qsizetype size = 0;
    for (const Group& group : database.groups()) {
        size += group.name.size() + 1 + lineEnd.size();
        for (const Person& person : group.persons)
            size += person.record().size() + lineEnd.size();
    }
    QByteArray out(size, Qt::Uninitialized);
    qsizetype used = 0;
    const auto roomFor = [&](qsizetype units) {
        const qsizetype needed = used + 3 * (units + 1) + lineEnd.size();
        if (needed > out.size())
            out.resize(std::max(needed, out.size() + out.size() / 2));
        return out.data() + used;
    };
    for (const Group& group : database.groups()) {
        char* at = roomFor(group.name.size());
        *at++ = '#';
        at = putUtf8(at, writableName(group.name));
        used = putBytes(at, lineEnd) - out.constData();
        for (const Person& person : group.persons) {
            const PersonRecord& record = person.record();
            at = roomFor(record.size());
            char* plain = putPlainAscii(at, record);
            at = plain ? plain : putUtf8(at, storableRecord(record));
            used = putBytes(at, lineEnd) - out.constData();
        }
    }
    out.truncate(used);
    return out;
}

qsizetype firstOverlongLine(QByteArrayView data) {
    // The lines as they are read: ended as forEachLine ends them, without the CRs inside.
    const QByteArrayView text = textPart(data);
    const char end = text.contains('\n') ? '\n' : '\r';
    qsizetype line = 1;
    for (qsizetype start = 0; start < text.size(); ++line) {
        qsizetype stop = text.indexOf(end, start);
        if (stop < 0)
            stop = text.size();
        const QByteArrayView bytes = text.sliced(start, stop - start);
        if (bytes.size() > maxStoredLineBytes && bytes.size() - bytes.count('\r') > maxStoredLineBytes)
            return line;
        start = stop + 1;
    }
    return 0;
}

QString overlongLineError(qsizetype line) {
    return QStringLiteral("line %1 is longer than %2 KB").arg(line).arg(maxStoredLineBytes / 1024);
}

bool databaseFileExists(const QString& path) {
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && !info.isDir();
}

DatabaseFileRead readDatabaseFile(const QString& path) {
    using platform::BoundedRead;
    const BoundedRead file = platform::readBoundedFile(path);
    DatabaseFileRead result;
    result.error = file.error;
    switch (file.status) {
    case BoundedRead::Status::Missing: result.status = DatabaseFileRead::Status::Missing; break;
    case BoundedRead::Status::Refused: result.status = DatabaseFileRead::Status::Refused; break;
    case BoundedRead::Status::Unreadable:
        result.status = DatabaseFileRead::Status::Unreadable;
        break;
    case BoundedRead::Status::Ok: {
        // Each line is decoded and kept as text; one huge line would cost many times its bytes.
        qsizetype overlong = 0;
        std::optional<QList<Group>> groups = parseGroups(file.bytes, &overlong);
        if (!groups) {
            result.status = DatabaseFileRead::Status::Unreadable;
            result.error = overlongLineError(overlong);
            break;
        }
        result.status = DatabaseFileRead::Status::Ok;
        result.groups = std::move(*groups);
        break;
    }
    }
    return result;
}

} // namespace cyclora::namesdb
