#include "namesdb/database_format.h"

#include "platform/bounded_read.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

namespace cyclora::namesdb {

namespace {

constexpr char ctrlZ = '\x1a';

class LineDecoder {
public:
    QString decode(QByteArrayView line) {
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
    std::optional<QStringDecoder> windows1252_;
};

QString writableName(QString text) {
    for (QChar& c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char(ctrlZ))
            c = QLatin1Char(' ');
    }
    return text;
}

// The text up to Ctrl-Z, without a BOM, with LF alone ending each line: CR is dropped, except in
// a text without any LF, whose lines it ends (old Mac files would otherwise read as one line).
QByteArray plainLines(QByteArrayView data) {
    if (const qsizetype end = data.indexOf(ctrlZ); end >= 0)
        data = data.first(end);
    if (data.startsWith("\xEF\xBB\xBF")) // a BOM some editors add
        data = data.sliced(3);
    QByteArray text = data.toByteArray();
    if (!text.contains('\n'))
        text.replace('\r', '\n');
    else
        text.removeIf([](char c) { return c == '\r'; });
    return text;
}

} // namespace

QStringList textLines(QByteArrayView data) {
    const QByteArray text = plainLines(data);
    QStringList lines;
    LineDecoder decoder;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        lines.append(decoder.decode(QByteArrayView(text.constData() + start, end - start)));
        start = end + 1;
    }
    return lines;
}

QList<Group> parseDatabaseText(QByteArrayView data) {
    const QByteArray text = plainLines(data);

    QList<Group> groups;
    QList<QStringList> records; // per group, sorted once at the end
    LineDecoder decoder;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        const QByteArrayView bytes(text.constData() + start, end - start);
        start = end + 1;
        if (bytes.isEmpty() || bytes.front() == ';')
            continue;
        const QString line = decoder.decode(bytes);
        if (line.startsWith(QLatin1Char('#'))) {
            groups.append(Group{line.mid(1), PersonSet()});
            records.append(QStringList());
        } else if (!records.isEmpty()) {
            records.last().append(line);
        }
    }
    for (qsizetype i = 0; i < groups.size(); ++i)
        groups[i].persons = PersonSet::fromRecords(std::move(records[i]));
    return groups;
}

QByteArray formatDatabase(const NamesDatabase& database, QByteArrayView lineEnd) {
    QByteArray out;
    for (const Group& group : database.groups()) {
        out += '#';
        out += writableName(group.name).toUtf8();
        out += lineEnd;
        for (const PersonRecord& record : group.persons) {
            out += storableRecord(record).toUtf8();
            out += lineEnd;
        }
    }
    return out;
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
    case BoundedRead::Status::Ok:
        result.status = DatabaseFileRead::Status::Ok;
        result.groups = parseDatabaseText(file.bytes);
        break;
    }
    return result;
}

} // namespace cyclora::namesdb
