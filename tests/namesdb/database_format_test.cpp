/*
 * Tests parseDatabaseText, which turns file bytes into groups of records, formatDatabase, which
 * writes groups back as text, and the helpers storableRecord and textLines. The cases fix which
 * bytes end a line, which lines are dropped, how each line's encoding is chosen, and how records
 * the reader would take for something else are changed when written. The round-trip tests check
 * that parsing the written text of a parsed database gives that same database again.
 */
#include "namesdb/database_format.h"
#include "namesdb_fixture.h"

#include <random>

using namespace cyclora::namesdb;

namespace {

// Groups written as "#name" followed by their records, one entry per line.
QStringList flatten(const QList<Group>& groups) {
    QStringList out;
    for (const Group& g : groups) {
        out.append(QStringLiteral("#") + g.name);
        out.append(g.persons.records());
    }
    return out;
}

} // namespace

// Line ends follow the whole file: with no LF anywhere, CR ends lines; once an LF appears, every
// CR is dropped instead, which is why "#A\rAnn|1\r\n" reads as one header. A Ctrl-Z ends the text
// even in mid-line. Comments and empty lines are dropped but a line of blanks is a record. Case
// duplicates keep their first spelling, while two groups of the same name both stay.
TEST(DatabaseFormatTest, LineKinds) {
    struct Case {
        const char* name;
        QByteArray text;
        QStringList expected;
    } const cases[] = {
        {"headers and persons",
         "#A\r\nAnn|01.01.1990|F\r\n#B\r\nBob|02.02.1990|M\r\n",
         {s("#A"), s("Ann|01.01.1990|F"), s("#B"), s("Bob|02.02.1990|M")}},
        {"last line without line end", "#A\r\nAnn|1", {s("#A"), s("Ann|1")}},
        {"last line a header", "#A\r\nAnn|1\r\n#B\r\n", {s("#A"), s("Ann|1"), s("#B")}},
        {"persons before the first header dropped",
         "Lost|1\r\nLost2|2\r\n#A\r\nAnn|1\r\n",
         {s("#A"), s("Ann|1")}},
        {"comments and blank lines dropped",
         "#A\r\n;Ann|1\r\n\r\n\r\nBob|2\r\n",
         {s("#A"), s("Bob|2")}},
        {"header name kept with its blanks", "#  Spaced  \r\n#\r\n", {s("#  Spaced  "), s("#")}},
        {"a line of blanks is a person", "#A\r\n   \r\n", {s("#A"), s("   ")}},
        {"LF alone ends a line",
         "#A\nAnn|1\n#B\nBob|2",
         {s("#A"), s("Ann|1"), s("#B"), s("Bob|2")}},
        {"CR dropped wherever it stands", "#\rA\r\r\nAn\rn|1\r\n\r\r\n", {s("#A"), s("Ann|1")}},
        {"CR alone does not end a line", "#A\rAnn|1\r\n", {s("#AAnn|1")}},
        {"CR-only line ends",
         "#A\rAnn|1\r#B\r\rBob|2\r",
         {s("#A"), s("Ann|1"), s("#B"), s("Bob|2")}},
        {"CR-only without a last line end", "#A\rAnn|1\r#B", {s("#A"), s("Ann|1"), s("#B")}},
        {"Ctrl-Z ends the file", "#A\r\nAnn|1\r\n\x1a#B\r\nBob|2\r\n", {s("#A"), s("Ann|1")}},
        {"Ctrl-Z inside a line", "#A\r\nAn\x1an|1\r\n", {s("#A"), s("An")}},
        {"case duplicates collapse",
         "#A\r\nann|1|F\r\nANN|1|f\r\nAnn|1|F\r\n",
         {s("#A"), s("ann|1|F")}},
        {"same group name twice",
         "#A\r\nx|1\r\n#a\r\ny|1\r\n",
         {s("#A"), s("x|1"), s("#a"), s("y|1")}},
        {"leading BOM skipped", "\xEF\xBB\xBF#A\r\nAnn|1\r\n", {s("#A"), s("Ann|1")}},
        {"empty file", "", {}},
        {"only a Ctrl-Z", "\x1a", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(flatten(parseDatabaseText(c.text)), c.expected) << c.name;
}

// Lines of 300 and over 600 characters come back whole, with no cut at any fixed length.
TEST(DatabaseFormatTest, LongLinesAreReadWhole) {
    const QString name = QString(600, QLatin1Char('x'));
    const QByteArray text =
        "#" + QByteArray(300, 'g') + "\r\n" + name.toUtf8() + "|01.01.1990|M\r\n";
    const QList<Group> groups = parseDatabaseText(text);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].name.size(), 300);
    EXPECT_EQ(groups[0].persons.records(), QStringList{name + s("|01.01.1990|M")});
}

// Each line is decoded on its own, so one line that is not valid UTF-8 falls back to Windows-1252
// without changing how the lines around it read. The expected records are not in file order:
// records() gives its own order.
TEST(DatabaseFormatTest, EachLineUtf8ElseWindows1252) {
    QByteArray text = "#Caf\xC3\xA9s\r\n";       // UTF-8
    text += "Jos\xE9 \x80\x9F|01.01.1990|M\r\n"; // Windows-1252: é, euro sign, Y diaeresis
    text += "Zo\xC3\xAB|01.01.1990|F\r\n";       // UTF-8 again after it
    text += "Cut \xC3|01.01.1990|F\r\n";         // a cut-off sequence: not UTF-8
    const QList<Group> groups = parseDatabaseText(text);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].name, s("Cafés"));
    EXPECT_EQ(
        groups[0].persons.records(),
        (QStringList{s("Cut Ã|01.01.1990|F"), s("José €Ÿ|01.01.1990|M"), s("Zoë|01.01.1990|F")}));
}

// Headers are '#' plus the name, an empty name giving a bare "#"; CRLF is the default line end and
// the second argument replaces it. Anna is listed before Zoë although inserted after.
TEST(DatabaseFormatTest, WritesHeadersAndRecordsWithCrLf) {
    NamesDatabase db;
    db.appendGroup(s("My profiles")).persons.insert(s("Zoë|12.05.1980|F"));
    db.group(0).persons.insert(s("Anna Berg|12.05.1980|F"));
    db.appendGroup(s("")).persons.insert(s("X|1"));
    EXPECT_EQ(
        formatDatabase(db),
        QByteArray(
            "#My profiles\r\nAnna Berg|12.05.1980|F\r\nZo\xC3\xAB|12.05.1980|F\r\n#\r\nX|1\r\n"));
    EXPECT_EQ(
        formatDatabase(db, "\n"),
        QByteArray("#My profiles\nAnna Berg|12.05.1980|F\nZo\xC3\xAB|12.05.1980|F\n#\nX|1\n"));
}

// Line breaks and Ctrl-Z inside names and records are written as spaces (CRLF as two), so "#Evil"
// stays inside its record and the text parses back to two groups, not three.
TEST(DatabaseFormatTest, LineBreaksAndCtrlZInTextsCannotSplitTheFile) {
    NamesDatabase db;
    db.appendGroup(s("Two\nlines")).persons.insert(s("Ann\r\n#Evil|1\x1a|F"));
    db.appendGroup(s("B")).persons.insert(s("Bob|1"));
    const QByteArray text = formatDatabase(db);
    EXPECT_EQ(text, QByteArray("#Two lines\r\nAnn  #Evil|1 |F\r\n#B\r\nBob|1\r\n"));
    EXPECT_EQ(parseDatabaseText(text).size(), 2);
}

// Records are copied a few characters a step: a character to mend or to encode is found at every
// place of a record, and a control character the file can hold is written as it is.
TEST(DatabaseFormatTest, EveryCharacterOfARecordIsCheckedWhereverItStands) {
    // CR, LF and Ctrl-Z must be mended, é needs several UTF-8 bytes, and 0x1f is a control
    // character kept as it is. Each is put at indexes 0 to 9 of the 11-character record, and the
    // written line must equal storableRecord of the stored record.
    for (const char16_t c : {u'\r', u'\n', char16_t(0x1a), char16_t(0xe9), char16_t(0x1f)}) {
        for (qsizetype at = 0; at < 10; ++at) {
            QString record = s("Person 07|1");
            record[at] = QChar(c);
            NamesDatabase db;
            db.appendGroup(s("A")).persons.insert(record);
            const QByteArray expected =
                "#A\r\n" + storableRecord(db.group(0).persons.records().front()).toUtf8() + "\r\n";
            EXPECT_EQ(formatDatabase(db), expected) << int(c) << " at " << at;
            if (c == 0x1f) {
                EXPECT_EQ(storableRecord(record), record);
            }
        }
    }
}

// The input holds a comment, a blank line, an empty header, a control character and a Windows-1252
// header byte; group 1 named Café after the second parse shows the header went out as UTF-8 and
// came back the same.
TEST(DatabaseFormatTest, WrittenTextReadsBackTheSame) {
    const QByteArray original =
        "; comment\r\n#A\r\nb|1\r\nA|1\r\n#Caf\xE9\r\n\r\n#\r\nx\x01y|2|F\r\n";
    const NamesDatabase first(parseDatabaseText(original));
    const NamesDatabase second(parseDatabaseText(formatDatabase(first)));
    EXPECT_EQ(first, second);
    EXPECT_EQ(second.group(1).name, s("Café"));
}

// An empty record, or one starting with # or ;, would read back as a blank line, a header or a
// comment; storableRecord puts a space in front of each, and a second write and read gives the
// same database again.
TEST(DatabaseFormatTest, RecordsThatWouldReadAsSomethingElseAreWrittenStorable) {
    NamesDatabase db;
    PersonSet& persons = db.appendGroup(s("A")).persons;
    for (const char* record : {"#1 Fan|01.01.1990|M", ";Semi|01.01.1990|F", "", "Ok|1"})
        persons.insert(s(record));
    db.appendGroup(s("B")).persons.insert(s("x|1"));
    const NamesDatabase reread(parseDatabaseText(formatDatabase(db)));
    ASSERT_EQ(reread.groupCount(), 2);
    QStringList expected;
    for (const Person& person : persons)
        expected.append(storableRecord(person.record()));
    EXPECT_EQ(reread.group(0).persons.records(), expected);
    EXPECT_EQ(expected, (QStringList{s(" "), s(" ;Semi|01.01.1990|F"), s(" #1 Fan|01.01.1990|M"),
                                     s("Ok|1")}));
    // A record the file holds as it is stays unchanged.
    for (const char* record : {"Ok|1", " lead", "x#y|1", "x;|1"})
        EXPECT_EQ(storableRecord(s(record)), s(record)) << record;
    EXPECT_EQ(NamesDatabase(parseDatabaseText(formatDatabase(reread))), reread);
}

// Unlike the parser, textLines keeps blank lines and comment lines, and a line end at the end of
// the text adds no empty last line.
TEST(DatabaseFormatTest, TextLinesKeepBlankLines) {
    EXPECT_EQ(textLines("a\r\n\r\n#b\r\n;c"), (QStringList{s("a"), s(""), s("#b"), s(";c")}));
    EXPECT_EQ(textLines("a\rb\r"), (QStringList{s("a"), s("b")}));
}

// CR appears twice in the alphabet so it is drawn more often. The fixed seed makes every run test
// the same 3000 texts of up to 39 bytes, and a failure prints its text in hex.
TEST(DatabaseFormatTest, AnyTextReadsBackTheSameAfterWriting) {
    // Random texts heavy in the characters that decide lines: whatever is read survives a write.
    const QByteArray alphabet = "#;|\r\n\r\x1a aB1\xC3\xA9\xE9";
    std::mt19937 random(11);
    for (int i = 0; i < 3000; ++i) {
        QByteArray text;
        for (int n = static_cast<int>(random() % 40); n > 0; --n)
            text += alphabet.at(static_cast<qsizetype>(random() % alphabet.size()));
        const NamesDatabase read(parseDatabaseText(text));
        EXPECT_EQ(NamesDatabase(parseDatabaseText(formatDatabase(read))), read)
            << text.toHex().toStdString();
    }
}
