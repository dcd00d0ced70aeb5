/*
 * Checks the order proofs: keys kept in a small cache file recording that a database's groups were
 * already found in collation order. A later read may then take those groups as they stand instead
 * of sorting them. read() turns groups into PersonSets through fromGroupRecords, which checks the
 * order, sorts where needed and may keep a proof; keepOrderProofsIn points the store at a path, or
 * turns it off with an empty one. The cases cover when a proof is written, what a key depends on,
 * how many are kept and how a damaged, non-file or unreachable store is handled.
 */
#include "namesdb/collation.h"
#include "namesdb/names_database.h"
#include "namesdb/order_proofs.h"
#include "namesdb_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace cyclora::namesdb;

namespace {

// These four records are already in collation order, with É sorting between A and I.
const QStringList ordered{s("Ada Lovelace|10.12.1815|F"), s("Édith Piaf|19.12.1915|F"),
                          s("Isaac Newton|04.01.1643|M"), s("Marie Curie|07.11.1867|F")};
// Marie Curie placed first puts this group out of order.
const QStringList unordered{s("Marie Curie|07.11.1867|F"), s("Ada Lovelace|10.12.1815|F"),
                            s("Isaac Newton|04.01.1643|M")};

class OrderProofsTest : public NamesDbTest {
protected:
    // Each case keeps its proofs inside its own temporary folder; TearDown switches storage off so
    // later tests do not write there.
    void SetUp() override {
        if (collationIdentity().isEmpty())
            GTEST_SKIP() << "this Qt collates without ICU: nothing ties a proof to its order";
        keepOrderProofsIn(proofs());
    }
    void TearDown() override { keepOrderProofsIn(QString()); }

    // In a folder that does not exist yet, as the cache folder of a new user.
    QString proofs() const { return path("cache/cyclora/names-order"); }
    static QByteArrayList linesOf(const QByteArray& text) {
        // Splitting on newlines and dropping empty pieces gives one key per line and ignores a
        // trailing newline. A missing file reads as the single line <missing>.
        QByteArrayList lines = text.split('\n');
        lines.removeAll(QByteArray());
        return lines;
    }
    QByteArrayList kept() const { return linesOf(readBytes("cache/cyclora/names-order")); }
};

// What the groups become, each as its records.
QList<QStringList> read(const QList<QStringList>& groups) {
    QList<QStringList> records;
    for (const PersonSet& set : PersonSet::fromGroupRecords(groups))
        records.append(set.records());
    return records;
}

const QStringList single{s("Anna Berg|12.05.1980|F")};
// This is what sorting unordered gives: Ada, Isaac, Marie.
const QStringList sortedUnordered{unordered[1], unordered[2], unordered[0]};

TEST_F(OrderProofsTest, AFilesGroupsFoundInOrderAreProvenAndNextTimeTakenAsTheyStand) {
    const QList<QStringList> file{single, ordered, {}};
    // The empty third group is part of the file too, and an in-order file writes exactly one
    // proof.
    EXPECT_EQ(read(file), file);
    EXPECT_EQ(kept(), QByteArrayList{orderProofKey(file)});

    // Read back by a new start, the proof is what decides: groups proven (here falsely, to show
    // it) are not put in order again.
    const QList<QStringList> proven{single, unordered};
    keepOrderProof(orderProofKey(proven));
    // Pointing the store at the same path again reads the proofs back from the file, as a new
    // start would.
    keepOrderProofsIn(proofs());
    EXPECT_EQ(read(proven), proven);
    EXPECT_EQ(read(file), file);
    // Both the stored key and the first file's key are kept, one per line.
    EXPECT_EQ(kept().size(), 2);
}

// The second Ada differs only in case and is dropped. A file that needed sorting writes no proof
// at all, not even for its ordered group.
TEST_F(OrderProofsTest, AFileWithAGroupOutOfOrderIsSortedAndGetsNoProof) {
    QStringList withTwin = unordered;
    withTwin.append(s("ada lovelace|10.12.1815|F"));
    const QList<QStringList> file{ordered, withTwin};
    EXPECT_EQ(read(file), (QList<QStringList>{ordered, sortedUnordered}));
    EXPECT_FALSE(exists("cache/cyclora/names-order"));
    EXPECT_FALSE(orderProven(orderProofKey(file)));
}

// With 2001 records across the two groups no proof is written; with one fewer the proof appears,
// so the limit falls between these counts. Zero-padded numbers keep the records in order either
// way.
TEST_F(OrderProofsTest, AFileWithALongGroupIsCheckedWithoutAProof) {
    QStringList records;
    for (int i = 0; i < 2000; ++i)
        records.append(s("Person %1|01.01.2000|F").arg(i, 5, 10, QLatin1Char('0')));
    EXPECT_EQ(read({single, records}), (QList<QStringList>{single, records}));
    EXPECT_FALSE(exists("cache/cyclora/names-order"));
    records.removeLast();
    EXPECT_EQ(read({single, records}), (QList<QStringList>{single, records}));
    EXPECT_EQ(kept(), QByteArrayList{orderProofKey({single, records})});
}

TEST_F(OrderProofsTest, EveryChangeOfTheRecordsOrGroupsIsAnotherProof) {
    const QList<QStringList> file{single, ordered};
    const QByteArray key = orderProofKey(file);
    // A key is 32 bytes long, and the same groups always give the same key.
    ASSERT_EQ(key.size(), 32);
    EXPECT_EQ(orderProofKey(file), key) << "the same records, the same proof";
    // Each entry changes one thing: a date, case alone, a record dropped or doubled, two records
    // swapped, groups swapped, an empty group added, groups joined or split, or record boundaries
    // moved.
    const QList<QStringList> changed[] = {
        {single, {ordered[0], ordered[1], ordered[2], s("Marie Curie|07.11.1868|F")}},
        {single, {ordered[0], ordered[1], ordered[2], s("marie curie|07.11.1867|F")}},
        {single, {ordered[0], ordered[1], ordered[2]}},
        {single, {ordered[0], ordered[1], ordered[2], ordered[3], ordered[3]}},
        {single, {ordered[1], ordered[0], ordered[2], ordered[3]}},
        {ordered, single},
        {single, ordered, {}},
        {single + ordered},
        {single, ordered.first(2), ordered.sliced(2)},
        // The same characters cut into other records.
        {single, {ordered[0] + ordered[1], ordered[2], ordered[3]}},
    };
    for (const QList<QStringList>& groups : changed) {
        QStringList shown;
        for (const QStringList& records : groups)
            shown.append(records.join(u'/'));
        EXPECT_NE(orderProofKey(groups), key) << shown.join(u'#').toStdString();
    }
}

TEST_F(OrderProofsTest, TheMostRecentProofsAreKeptFirst) {
    // Each call gives a distinct one-group file whose two records are in order, so reading it
    // proves it.
    const auto file = [](int i) {
        return QList<QStringList>{{s("A%1|01.01.2000|F").arg(i), s("B%1|01.01.2000|F").arg(i)}};
    };
    QByteArrayList keys;
    for (int i = 0; i < 20; ++i) {
        // Prepending keeps the keys newest first, so keys[16] is the proof of file 3.
        keys.prepend(orderProofKey(file(i)));
        read(file(i));
    }
    // Reading file 3 again moves its proof to the front. The other 15 kept are files 19 down to 5,
    // so files 4 and below are dropped.
    read(file(3)); // found in order again
    const QByteArrayList kept = this->kept();
    ASSERT_EQ(kept.size(), 16);
    EXPECT_EQ(kept.front(), keys.at(16));
    EXPECT_EQ(kept.mid(1), keys.first(15));
}

// Lines are matched whole and byte for byte, so none of these damaged stores proves the unordered
// group. The next proof written replaces the whole file with one clean line.
TEST_F(OrderProofsTest, AProofFileOfAnythingElseGivesNoProofAndIsMendedByTheNext) {
    const QByteArray key = orderProofKey({unordered});
    const QByteArray damaged[] = {
        key.toUpper() + '\n',                 // not as written
        key.first(31) + '\n',                 // cut short
        ' ' + key + '\n',                     // moved
        QByteArray(100000, 'x') + '\n' + key, // after a huge line
        QByteArray("\0\xff\r\n", 4) + key.first(16) + '\n' + key.sliced(16),
    };
    for (const QByteArray& bytes : damaged) {
        writeBytes("cache/cyclora/names-order", bytes);
        keepOrderProofsIn(proofs());
        EXPECT_EQ(read({unordered}), QList<QStringList>{sortedUnordered});
        read({ordered});
        // After one in-order read, only that read's key remains in the store.
        EXPECT_EQ(kept(), QByteArrayList{orderProofKey({ordered})});
    }
}

TEST_F(OrderProofsTest, SomethingElseThanAFileWhereTheProofsGoIsNeitherReadNorWritten) {
    // Opening a FIFO that nothing writes would hold up every start; writing one, for seconds. The
    // test holds the reading end: whatever the program wrote would arrive there.
    ASSERT_TRUE(QDir().mkpath(path("cache/cyclora")));
    const QByteArray fifo = QFile::encodeName(proofs());
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // O_NONBLOCK lets the reading end open at once with no writer present.
    const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    keepOrderProofsIn(proofs());
    EXPECT_EQ(read({unordered}), QList<QStringList>{sortedUnordered});
    EXPECT_EQ(read({ordered}), QList<QStringList>{ordered});
    char received[64];
    // Zero or -1 from the non-blocking read means nothing arrived.
    EXPECT_LE(::read(reader, received, sizeof received), 0);
    ::close(reader);
    struct stat info {};
    // The FIFO is still in place, neither replaced nor removed.
    ASSERT_EQ(::stat(fifo.constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));

    // A directory at the store's path is handled the same way: reading works and the directory
    // stays.
    ASSERT_TRUE(QFile::remove(proofs()));
    ASSERT_TRUE(QDir().mkpath(proofs()));
    keepOrderProofsIn(proofs());
    EXPECT_EQ(read({ordered}), QList<QStringList>{ordered});
    EXPECT_TRUE(QFileInfo(proofs()).isDir());
}

TEST_F(OrderProofsTest, WhereNoProofCanBeKeptOnlyTheCheckIsMade) {
    // A plain file named cache blocks making the store's folder, so no proof can be kept, yet
    // ordering still works.
    writeBytes("cache", "a file where the folder would be");
    keepOrderProofsIn(proofs());
    EXPECT_EQ(read({ordered}), QList<QStringList>{ordered});
    EXPECT_EQ(read({unordered}), QList<QStringList>{sortedUnordered});

    // An empty path turns the store off, and orderProofKey then returns an empty key.
    keepOrderProofsIn(QString());
    EXPECT_TRUE(orderProofKey({ordered}).isEmpty());
    EXPECT_EQ(read({unordered}), QList<QStringList>{sortedUnordered});
}

TEST_F(OrderProofsTest, AProofIsTiedToTheRulesQtTheLocaleAndTheIcuFilesInUse) {
    // The identity starts with the text 1; and names the Qt version, the locale's BCP 47 name
    // between semicolons and the loaded ICU library files.
    const QByteArray identity = collationIdentity();
    EXPECT_TRUE(identity.startsWith("1;")) << identity.toStdString();
    EXPECT_TRUE(identity.contains(qVersion())) << identity.toStdString();
    const QLocale system;
    // A C system locale is replaced by English here too.
    const QLocale locale = system.language() == QLocale::C ? QLocale(QLocale::English) : system;
    EXPECT_TRUE(identity.contains(';' + locale.bcp47Name().toUtf8() + ';'))
        << identity.toStdString();
    for (const char* library : {"/libicui18n.so.", "/libicuuc.so.", "/libicudata.so."})
        EXPECT_TRUE(identity.contains(library)) << library << " in " << identity.toStdString();
}

} // namespace
