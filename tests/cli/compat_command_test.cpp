// cyclora-cli compat: the numbers of two people, by date or from the names database.
#include "cli_runner.h"
#include "temp_folder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// A names database and an empty settings file in a temporary folder, so the user's are never read.
class CompatCommandTest : public ::testing::Test {
protected:
    // Points CYCLORA_REGISTRY at a file in the temporary folder and writes a names database with
    // CRLF line endings. In it, the # lines name the groups and each other line is
    // name|date|letter. "No Date" carries 31.02.1970, which is no calendar day, for a failure case
    // below.
    void SetUp() override {
        env_.insert(s("CYCLORA_REGISTRY"), dir_.path("cyclora.reg"));
        dir_.writeBytes(s("db.rec"), "#My profiles\r\nAnna Berg|07.03.1970|F\r\n#Celebrities\r\n"
                                     "Ada Lovelace|10.12.1815|F\r\nNo Date|31.02.1970|M\r\n");
    }
    // The arguments are taken by value so that prepending "compat" leaves the caller's list
    // untouched. Every run gets env_, so it reads the temporary registry.
    CliResult run(QStringList args) const {
        args.prepend(s("compat"));
        return runCli(args, env_);
    }
    QString db() const { return dir_.path("db.rec"); }

    cyclora::testing::TempFolder dir_;
    QProcessEnvironment env_ = QProcessEnvironment::systemEnvironment();
};

} // namespace

// The lookup ignores case: "anna berg" finds "Anna Berg", and the output prints the stored
// spelling. The table gives a percent and a band per rhythm, then an overall row. An overall of 69
// comes with the "rather in step" band and its closing sentence.
TEST_F(CompatCommandTest, TableOfTwoPersonsOfTheDatabase) {
    const CliResult r = run({s("--person"), s("anna berg"), s("--with"), s("Ada Lovelace"),
                             s("--with-group"), s("Celebrities"), s("--db"), db()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, s("Anna Berg, born 07 Mar 1970\n"
                       "Ada Lovelace, born 10 Dec 1815\n"
                       "56335 days apart\n"
                       "\n"
                       "Rhythm        Percent  In words\n"
                       "Physical           21  out of step\n"
                       "Emotional          99  in step\n"
                       "Intellectual       86  in step\n"
                       "Intuitive           0  out of step\n"
                       "Wisdom             93  in step\n"
                       "Mastery            54  rather in step\n"
                       "Passion            60  rather in step\n"
                       "Aesthetic          87  in step\n"
                       "Awareness          20  out of step\n"
                       "Spiritual          94  in step\n"
                       "Overall            69  rather in step\n"
                       "\n"
                       "Rather in step: more of your days are alike than apart.\n"));
}

// Both people are given by date, one in ISO form and one dotted. Only the second gets a name, so
// the first person's name is JSON null. From 01.01.2000 to 08.01.2000 is 7 days apart.
TEST_F(CompatCommandTest, JsonByDatesGivesBothIsoDatesAndEveryRhythm) {
    const CliResult r = run({s("--birth"), s("2000-01-01"), s("--with-birth"), s("08.01.2000"),
                             s("--with-name"), s("Bo"), s("--json")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
    EXPECT_TRUE(o[s("first")].toObject()[s("name")].isNull());
    EXPECT_EQ(o[s("first")].toObject()[s("birthIso")].toString(), s("2000-01-01"));
    EXPECT_EQ(o[s("second")].toObject()[s("name")].toString(), s("Bo"));
    EXPECT_EQ(o[s("second")].toObject()[s("birth")].toString(), s("08.01.2000"));
    EXPECT_EQ(o[s("second")].toObject()[s("birthIso")].toString(), s("2000-01-08"));
    EXPECT_EQ(o[s("daysApart")].toInt(), 7);
    const QJsonArray rhythms = o[s("rhythms")].toArray();
    ASSERT_EQ(rhythms.size(), 10);
    // The rhythms come in the table's order, so index 5 is Mastery, the sixth row. Its 48 falls in
    // "rather out of step", the same band as the overall 48.
    const int expected[] = {33, 50, 62, 70, 56, 48, 42, 76, 80, 84};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(rhythms[i].toObject()[s("percent")].toInt(), expected[i]) << i;
    EXPECT_EQ(rhythms[5].toObject()[s("name")].toString(), s("Mastery"));
    EXPECT_EQ(rhythms[5].toObject()[s("band")].toString(), s("rather out of step"));
    EXPECT_EQ(o[s("overall")].toInt(), 48);
    EXPECT_EQ(o[s("overallBand")].toString(), s("rather out of step"));
}

// The same two birth dates as in the table test, with the order swapped: Ada's date first, Anna
// taken from the database. The overall is still 69, and the rhythms equal those from typing Anna's
// date directly.
TEST_F(CompatCommandTest, OnePersonByNameTheOtherByDate) {
    const CliResult byName = run({s("--birth"), s("10.12.1815"), s("--with"), s("Anna Berg"),
                                  s("--db"), db(), s("--json")});
    // Only the run by name is required to succeed; the run by dates is compared through its JSON.
    const CliResult byDates =
        run({s("--birth"), s("10.12.1815"), s("--with-birth"), s("07.03.1970"), s("--json")});
    ASSERT_EQ(byName.exitCode, 0) << byName.err.toStdString();
    const QJsonObject a = QJsonDocument::fromJson(byName.out.toUtf8()).object();
    const QJsonObject b = QJsonDocument::fromJson(byDates.out.toUtf8()).object();
    EXPECT_EQ(a[s("rhythms")], b[s("rhythms")]);
    EXPECT_EQ(a[s("overall")].toInt(), 69);
    EXPECT_EQ(a[s("second")].toObject()[s("name")].toString(), s("Anna Berg"));
}

// Each case must exit with code 2 and leave stdout empty. Only part of the stderr message is
// matched: often the bad value or the name that failed, otherwise the rule that was broken.
TEST_F(CompatCommandTest, BadInputExitsTwoWithAMessageAndNoOutput) {
    struct Case {
        QStringList args;
        const char* mentions;
    };
    // The cases cover: a missing first or second person, an impossible date, an unknown person, a
    // person whose stored date is no calendar day, an unknown group, --db with no name to look up,
    // options given without their partner or that clash, a bad --date, and a database file that
    // does not exist.
    const Case cases[] = {
        {{s("--birth"), s("07.03.1970")}, "--with-birth DATE or --with NAME is required"},
        {{s("--with-birth"), s("07.03.1970")}, "--birth DATE or --person NAME is required"},
        {{s("--birth"), s("07.03.1970"), s("--with-birth"), s("30.02.1970")}, "30.02.1970"},
        {{s("--birth"), s("01.01.2000"), s("--with"), s("Nobody"), s("--db"), db()},
         "no person 'Nobody'"},
        {{s("--birth"), s("01.01.2000"), s("--with"), s("No Date"), s("--db"), db()},
         "'No Date'"},
        {{s("--birth"), s("01.01.2000"), s("--with"), s("Ada Lovelace"), s("--with-group"),
          s("Nowhere"), s("--db"), db()},
         "no group 'Nowhere'"},
        {{s("--birth"), s("01.01.2000"), s("--with-birth"), s("01.01.2001"), s("--db"), db()},
         "--db goes with --person or --with"},
        {{s("--birth"), s("01.01.2000"), s("--with-birth"), s("01.01.2001"), s("--with-group"),
          s("Celebrities")},
         "--with-group goes with --with"},
        {{s("--birth"), s("01.01.2000"), s("--with-birth"), s("01.01.2001"), s("--with"), s("Ada")},
         "--with-birth and --with cannot go together"},
        {{s("--person"), s("Anna Berg"), s("--name"), s("A"), s("--with-birth"), s("01.01.2001"),
          s("--db"), db()},
         "--name goes with --birth"},
        {{s("--birth"), s("01.01.2000"), s("--with"), s("Ada Lovelace"), s("--with-name"), s("A"),
          s("--db"), db()},
         "--with-name goes with --with-birth"},
        {{s("--birth"), s("01.01.2000"), s("--with-birth"), s("01.01.2001"), s("--date"), s("x")},
         "--date"},
        {{s("--person"), s("Anna Berg"), s("--with"), s("Ada Lovelace"), s("--db"),
          dir_.path("missing.rec")},
         "no names database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliResult r = run(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(s(c.mentions))) << r.err.toStdString();
    }
}
