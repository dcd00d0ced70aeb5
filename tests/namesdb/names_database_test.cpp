/*
 * Checks the record-level parts of the names database: how a Person splits a bar-separated record,
 * the placeholder record for a day, the case-ignoring collation, and the ordered, duplicate-free
 * PersonSet that groups hold. Randomised cases with fixed seeds compare fast paths against slower
 * references. compareIgnoringCase is checked against QCollator, prefix keys against the full
 * comparison, and the bulk build fromRecords against inserting one by one. The last cases cover
 * group lookup by name and filling empty groups with a placeholder.
 */
#include "engine/date_text.h"
#include "namesdb/collation.h"
#include "namesdb/names_database.h"
#include "namesdb/person_record.h"
#include "namesdb_fixture.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <random>

using namespace cyclora::namesdb;

TEST(PersonRecordTest, APersonIsParsedOnceAndKeepsItsRecord) {
    // Each row gives a raw record and the fields expected from it. Name is the text before the
    // first bar and the date text lies between the first and second bar. Sex is the single
    // character after the second bar, whatever it is (the ||| row gives a bar), or a space when
    // there is none.
    struct Case {
        const char* record;
        const char* name;
        const char* date;
        char sex;
        bool hasBirthDate;
    } const cases[] = {
        {"Anna Berg|12.05.1980|F", "Anna Berg", "12.05.1980", 'F', true},
        {"Anna Berg", "Anna Berg", "", ' ', false},
        {"Anna|12.05.1980", "Anna", "12.05.1980", ' ', true},
        {"Anna|12.05.1980|", "Anna", "12.05.1980", ' ', true},
        {"Anna|12.05.1980|Female|x", "Anna", "12.05.1980", 'F', true},
        {"Anna|31.02.1980|F", "Anna", "31.02.1980", 'F', false},
        {"Anna|12.05.1980 and more|M", "Anna", "12.05.1980 and more", 'M', true},
        {"|||", "", "", '|', false},
        {"", "", "", ' ', false},
    };
    for (const Case& c : cases) {
        const Person person(s(c.record));
        EXPECT_EQ(person.record(), s(c.record));
        EXPECT_EQ(person.name(), s(c.name)) << c.record;
        EXPECT_EQ(person.dateText(), s(c.date)) << c.record;
        EXPECT_EQ(person.sex(), QLatin1Char(c.sex)) << c.record;
        // The same answer as the engine gives for the stored text, found once.
        bool engineReads = true;
        // birthDate must agree with the engine's numeric parser: text it rejects with
        // DateConversionError, as 31.02.1980, gives no birth date though the date text is kept.
        try {
            cyclora::engine::parseDateNumeric(s(c.date).toStdString());
        } catch (const cyclora::engine::DateConversionError&) {
            engineReads = false;
        }
        EXPECT_EQ(person.birthDate().has_value(), c.hasBirthDate) << c.record;
        EXPECT_EQ(person.birthDate().has_value(), engineReads) << c.record;
    }
}

TEST(PersonRecordTest, PlaceholderCarriesTheDay) {
    // The day is written as dd.MM.yyyy, zero padded, between New person and M.
    EXPECT_EQ(newPersonRecord(QDate(2005, 3, 7)), s("New person|07.03.2005|M"));
    EXPECT_EQ(newPersonRecord(QDate(1999, 12, 31)), s("New person|31.12.1999|M"));
}

// Whole records are compared by case-insensitive collation, so the name decides first and the date
// orders anna before Anna. É sorts with E, so Émile comes before Eva.
TEST(CollationTest, OrdersByNameThenDateIgnoringCase) {
    // Each row must sort before the next.
    const QStringList ordered{s("Ann|05.05.1980|M"),   s("anna|01.01.1990|F"),
                              s("Anna|02.01.1990|F"),  s("Émile|01.01.1970|M"),
                              s("Eva|01.01.1970|F"),   s("zoe|01.01.2000|F"),
                              s("Zoltan|01.01.1960|M")};
    for (qsizetype i = 0; i + 1 < ordered.size(); ++i)
        EXPECT_LT(compareIgnoringCase(ordered[i], ordered[i + 1]), 0) << ordered[i].toStdString();
    QStringList shuffled{ordered[4], ordered[6], ordered[0], ordered[5],
                         ordered[2], ordered[3], ordered[1]};
    // The shuffled rows, built in bulk, must come back in exactly the listed order.
    EXPECT_EQ(PersonSet::fromRecords(shuffled).records(), ordered);
}

TEST(CollationTest, EqualOnlyWhenCaseAloneDiffers) {
    // Records that differ only in letter case are equal, including the sex letter and an accented
    // capital; an accent against a bare letter is not.
    EXPECT_TRUE(equalIgnoringCase(s("ANNA BERG|12.05.1980|f"), s("anna berg|12.05.1980|F")));
    EXPECT_TRUE(equalIgnoringCase(s("ÉMILE"), s("émile")));
    EXPECT_FALSE(equalIgnoringCase(s("Emile"), s("Émile")));
    // Characters the collation ignores still make a different record.
    EXPECT_FALSE(equalIgnoringCase(s("Ann\x01|01.01.1990|F"), s("Ann|01.01.1990|F")));
    EXPECT_FALSE(equalIgnoringCase(s("Ann\u200b"), s("Ann")));
}

TEST(CollationTest, AgreesWithTheLocaleCollationOnAnyText) {
    // The comparison takes a short cut for printable ASCII: it must give the collation's answer.
    QLocale locale;
    // The C locale is swapped for English so the reference collator has real language rules to
    // compare with.
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const QString alphabet = s("aAbBcChHzZ09 .-|#;,'~_\u00e9\u00c9\u0301\u00df\u0001");
    // A fixed seed gives the same 20000 pairs on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    const auto text = [&] {
        QString out;
        for (int n = static_cast<int>(random() % 7); n > 0; --n)
            out.append(alphabet.at(random() % alphabet.size()));
        return out;
    };
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (int i = 0; i < 20000; ++i) {
        const QString a = text();
        // One pair in four compares a text with its upper-case form, making ties under
        // case-insensitive collation frequent.
        const QString b = random() % 4 ? text() : a.toUpper();
        int expected = sign(collator.compare(a, b));
        // Where the collator calls two texts equal, Qt's case-insensitive comparison decides, so
        // compareIgnoringCase may return zero only when both say equal.
        if (expected == 0)
            expected = sign(a.compare(b, Qt::CaseInsensitive));
        ASSERT_EQ(compareIgnoringCase(a, b), expected)
            << a.toStdString() << " / " << b.toStdString();
        // Prefix keys that differ order as the texts do.
        const quint64 ka = collationPrefixKey(a);
        const quint64 kb = collationPrefixKey(b);
        // A zero key is skipped, and equal keys settle nothing, so only differing nonzero keys
        // must agree with the full answer.
        if (ka && kb && ka != kb) {
            ASSERT_EQ(ka < kb ? -1 : 1, expected) << a.toStdString() << " / " << b.toStdString();
        }
    }
}

TEST(PersonSetTest, BulkBuildOrdersAsInsertingOneByOne) {
    std::mt19937 random(5);
    // The alphabet mixes cases, a space, a digit, the bar, a precomposed é and a combining accent,
    // so the bulk sort meets ties and characters the collation weighs lightly.
    const QString alphabet = s("aAbB 9.|\u00e9\u0301#");
    // Short records, and records sharing their first eight characters ("Person 000001"), where
    // the order rests on the characters after them.
    for (const QString& shared : {QString(), s("Person 0"), s("pERSON 0")}) {
        QStringList records;
        for (int i = 0; i < 3000; ++i) {
            // Seven records in eight start with the whole shared prefix, and the rest with a cut
            // of it zero to seven characters long.
            QString record = random() % 8 ? shared : shared.left(static_cast<int>(random() % 8));
            for (int n = static_cast<int>(random() % 12); n > 0; --n)
                record.append(alphabet.at(random() % alphabet.size()));
            records.append(record);
        }
        PersonSet inserted;
        for (const QString& record : records)
            inserted.insert(record);
        // Equality means the same records in the same order, so bulk build and insert must agree
        // both on order and on which case variant survives.
        EXPECT_EQ(PersonSet::fromRecords(records), inserted) << shared.toStdString();
    }
}

// Lookup and removal ignore case too, but a different date is a different record; a second removal
// finds nothing and returns false.
TEST(PersonSetTest, InsertKeepsOrderAndRefusesCaseDuplicates) {
    PersonSet set;
    EXPECT_TRUE(set.insert(s("Zed|01.01.1990|M")));
    EXPECT_TRUE(set.insert(s("anna|01.01.1990|F")));
    EXPECT_TRUE(set.insert(s("Bob|01.01.1990|M")));
    EXPECT_FALSE(set.insert(s("ANNA|01.01.1990|f")));
    EXPECT_EQ(set.records(),
              (QStringList{s("anna|01.01.1990|F"), s("Bob|01.01.1990|M"), s("Zed|01.01.1990|M")}));
    EXPECT_EQ(set.indexOf(s("BOB|01.01.1990|m")), 1);
    EXPECT_EQ(set.indexOf(s("Bob|02.01.1990|M")), -1);
    EXPECT_TRUE(set.remove(s("zed|01.01.1990|m")));
    EXPECT_FALSE(set.remove(s("zed|01.01.1990|m")));
    EXPECT_EQ(set.size(), 2);
}

TEST(PersonSetTest, BulkBuildKeepsTheFirstOfEqualRecords) {
    const PersonSet set = PersonSet::fromRecords(
        {s("b|1"), s("ANNA|1"), s("a|1"), s("anna|1"), s("B|1"), s("Anna|1")});
    // Of records equal but for case, the one seen first in the input stays: ANNA|1 before anna and
    // Anna, and b|1 before B|1.
    EXPECT_EQ(set.records(), (QStringList{s("a|1"), s("ANNA|1"), s("b|1")}));
}

TEST(PersonSetTest, ManyInsertsStaySortedAndUnique) {
    PersonSet set;
    QStringList all;
    for (int i = 0; i < 500; ++i) {
        // Names spread over 311 values and days over 1 to 28, giving records in scattered order;
        // every odd one is inserted upper-cased.
        const QString record =
            QStringLiteral("%1 Person|%2.01.1990|M").arg((i * 7919) % 311).arg(i % 28 + 1);
        set.insert(i % 2 ? record.toUpper() : record);
        all.append(record);
    }
    const QStringList& r = set.records();
    for (qsizetype i = 0; i + 1 < r.size(); ++i)
        ASSERT_LT(compareIgnoringCase(r[i], r[i + 1]), 0);
    // The incrementally built set must end with as many records as a bulk build from the
    // original-case texts.
    EXPECT_EQ(r.size(), PersonSet::fromRecords(all).size());
}

// The first of groups named alike but for case wins, and an empty name is looked up like any
// other.
TEST(NamesDatabaseTest, FindsGroupsIgnoringCaseFirstMatchWins) {
    NamesDatabase db;
    db.appendGroup(s("My profiles"));
    db.appendGroup(s("Friends"));
    db.appendGroup(s("FRIENDS"));
    db.appendGroup(s(""));
    EXPECT_EQ(db.findGroup(s("friends")), 1);
    EXPECT_EQ(db.findGroup(s("MY PROFILES")), 0);
    EXPECT_EQ(db.findGroup(s("")), 3);
    EXPECT_EQ(db.findGroup(s("Family")), -1);
}

// A group that already has records keeps them unchanged; only the empty group receives the given
// placeholder record.
TEST(NamesDatabaseTest, FillsOnlyEmptyGroups) {
    NamesDatabase db;
    db.appendGroup(s("A")).persons.insert(s("Anna|01.01.1990|F"));
    db.appendGroup(s("B"));
    db.fillEmptyGroups(s("New person|07.03.2005|M"));
    EXPECT_EQ(db.group(0).persons.records(), QStringList{s("Anna|01.01.1990|F")});
    EXPECT_EQ(db.group(1).persons.records(), QStringList{s("New person|07.03.2005|M")});
}
