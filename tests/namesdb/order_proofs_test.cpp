#include "namesdb/collation.h"
#include "namesdb/names_database.h"
#include "namesdb/order_proofs.h"
#include "namesdb_fixture.h"

#include <QLocale>

using namespace cyclora::namesdb;

namespace {

const QStringList ordered{s("Ada Lovelace|10.12.1815|F"), s("Édith Piaf|19.12.1915|F"),
                          s("Isaac Newton|04.01.1643|M"), s("Marie Curie|07.11.1867|F")};
const QStringList unordered{s("Marie Curie|07.11.1867|F"), s("Ada Lovelace|10.12.1815|F"),
                            s("Isaac Newton|04.01.1643|M")};

class OrderProofsTest : public NamesDbTest {
protected:
    void SetUp() override {
        if (collationIdentity().isEmpty())
            GTEST_SKIP() << "this Qt collates without ICU: nothing ties a proof to its order";
        keepOrderProofsIn(proofs());
    }
    void TearDown() override { keepOrderProofsIn(QString()); }

    // In a folder that does not exist yet, as the cache folder of a new user.
    QString proofs() const { return path("cache/cyclora/names-order"); }
    static QByteArrayList linesOf(const QByteArray& text) {
        QByteArrayList lines = text.split('\n');
        lines.removeAll(QByteArray());
        return lines;
    }
    QByteArrayList kept() const { return linesOf(readBytes("cache/cyclora/names-order")); }
};

TEST_F(OrderProofsTest, AListFoundInOrderIsProvenAndNextTimeTakenAsItStands) {
    EXPECT_EQ(PersonSet::fromRecords(ordered).records(), ordered);
    EXPECT_EQ(kept(), QByteArrayList{orderProofKey(ordered)});

    // Read back by a new start, the proof is what decides: a list proven (here falsely, to show
    // it) is not put in order again.
    keepOrderProof(orderProofKey(unordered));
    keepOrderProofsIn(proofs());
    EXPECT_EQ(PersonSet::fromRecords(unordered).records(), unordered);
    EXPECT_EQ(PersonSet::fromRecords(ordered).records(), ordered);
}

TEST_F(OrderProofsTest, ALongListIsCheckedWithoutAProof) {
    QStringList records;
    for (int i = 0; i < 2000; ++i)
        records.append(s("Person %1|01.01.2000|F").arg(i, 5, 10, QLatin1Char('0')));
    EXPECT_EQ(PersonSet::fromRecords(records).records(), records);
    records.removeLast();
    EXPECT_EQ(PersonSet::fromRecords(records).records(), records);
    EXPECT_EQ(kept(), QByteArrayList{orderProofKey(records)});
}

TEST_F(OrderProofsTest, AListOutOfOrderIsSortedAndGetsNoProof) {
    QStringList withTwin = unordered;
    withTwin.append(s("ada lovelace|10.12.1815|F"));
    EXPECT_EQ(PersonSet::fromRecords(withTwin).records(),
              (QStringList{unordered[1], unordered[2], unordered[0]}));
    EXPECT_FALSE(exists("cache/cyclora/names-order"));
    EXPECT_FALSE(orderProven(orderProofKey(withTwin)));
}

TEST_F(OrderProofsTest, EveryChangeOfTheRecordsIsAnotherProof) {
    const QByteArray key = orderProofKey(ordered);
    ASSERT_EQ(key.size(), 32);
    EXPECT_EQ(orderProofKey(ordered), key) << "the same records, the same proof";
    const QStringList changed[] = {
        {ordered[0], ordered[1], ordered[2], s("Marie Curie|07.11.1868|F")},
        {ordered[0], ordered[1], ordered[2]},
        {ordered[0], ordered[1], ordered[2], ordered[3], ordered[3]},
        {ordered[1], ordered[0], ordered[2], ordered[3]},
        // The same characters cut into other records.
        {ordered[0] + ordered[1], ordered[2], ordered[3]},
        {ordered[0], ordered[1], ordered[2], s("marie curie|07.11.1867|F")},
    };
    for (const QStringList& records : changed)
        EXPECT_NE(orderProofKey(records), key) << records.join(u'/').toStdString();
}

TEST_F(OrderProofsTest, TheMostRecentProofsAreKeptFirst) {
    QByteArrayList keys;
    for (int i = 0; i < 20; ++i) {
        const QStringList records{s("A%1|01.01.2000|F").arg(i), s("B%1|01.01.2000|F").arg(i)};
        keys.prepend(orderProofKey(records));
        PersonSet::fromRecords(records);
    }
    PersonSet::fromRecords({s("A3|01.01.2000|F"), s("B3|01.01.2000|F")}); // found in order again
    const QByteArrayList file = kept();
    ASSERT_EQ(file.size(), 16);
    EXPECT_EQ(file.front(), keys.at(16));
    EXPECT_EQ(file.mid(1), keys.first(15));
}

TEST_F(OrderProofsTest, AProofFileOfAnythingElseGivesNoProofAndIsMendedByTheNext) {
    const QByteArray key = orderProofKey(unordered);
    const QByteArray damaged[] = {
        key.toUpper() + '\n',                   // not as written
        key.first(31) + '\n',                   // cut short
        ' ' + key + '\n',                       // moved
        QByteArray(100000, 'x') + '\n' + key,   // after a huge line
        QByteArray("\0\xff\r\n", 4) + key.first(16) + '\n' + key.sliced(16),
    };
    for (const QByteArray& bytes : damaged) {
        writeBytes("cache/cyclora/names-order", bytes);
        keepOrderProofsIn(proofs());
        EXPECT_EQ(PersonSet::fromRecords(unordered).records(),
                  (QStringList{unordered[1], unordered[2], unordered[0]}));
        PersonSet::fromRecords(ordered);
        EXPECT_EQ(kept(), QByteArrayList{orderProofKey(ordered)});
    }
}

TEST_F(OrderProofsTest, WhereNoProofCanBeKeptOnlyTheCheckIsMade) {
    writeBytes("cache", "a file where the folder would be");
    keepOrderProofsIn(proofs());
    EXPECT_EQ(PersonSet::fromRecords(ordered).records(), ordered);
    EXPECT_EQ(PersonSet::fromRecords(unordered).records(),
              (QStringList{unordered[1], unordered[2], unordered[0]}));

    keepOrderProofsIn(QString());
    EXPECT_TRUE(orderProofKey(ordered).isEmpty());
    EXPECT_EQ(PersonSet::fromRecords(unordered).records(),
              (QStringList{unordered[1], unordered[2], unordered[0]}));
}

TEST_F(OrderProofsTest, AProofIsTiedToTheRulesQtTheLocaleAndTheIcuFilesInUse) {
    const QByteArray identity = collationIdentity();
    EXPECT_TRUE(identity.startsWith("1;")) << identity.toStdString();
    EXPECT_TRUE(identity.contains(qVersion())) << identity.toStdString();
    const QLocale system;
    const QLocale locale = system.language() == QLocale::C ? QLocale(QLocale::English) : system;
    EXPECT_TRUE(identity.contains(';' + locale.bcp47Name().toUtf8() + ';'))
        << identity.toStdString();
    for (const char* library : {"/libicui18n.so.", "/libicuuc.so.", "/libicudata.so."})
        EXPECT_TRUE(identity.contains(library)) << library << " in " << identity.toStdString();
}

} // namespace
