// The fresh database shipped beside the program.
#include "engine/date_text.h"
#include "namesdb/database_format.h"
#include "namesdb_fixture.h"

using namespace cyclora::namesdb;

TEST(ShippedDatabaseTest, IsAWrittenDatabaseOfValidPersons) {
    QFile file(QStringLiteral(CYCLORA_SOURCE_DIR "/data/empty.rec"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Formatting the parsed database must give back the file byte for byte, so the shipped file is
    // in exactly the form the program writes.
    const NamesDatabase db(parseDatabaseText(bytes));
    EXPECT_EQ(formatDatabase(db), bytes) << "written as the program writes it";
    ASSERT_EQ(db.groupCount(), 2);
    EXPECT_EQ(db.group(0).name, s("My profiles"));
    EXPECT_EQ(db.group(1).name, s("Celebrities"));
    // This asks for at least 35 celebrities, so the list can grow without breaking the test.
    EXPECT_GE(db.group(1).persons.size(), 35);
    for (const Group& group : db.groups()) {
        for (const Person& person : group.persons) {
            const QString& record = person.record();
            EXPECT_TRUE(person.birthDate().has_value()) << record.toStdString();
            EXPECT_TRUE(person.sex() == QLatin1Char('M') || person.sex() == QLatin1Char('F'))
                << record.toStdString();
            // Exactly two bars means three fields per record: name, birth date and sex, which the
            // checks above read.
            EXPECT_EQ(record.count(QLatin1Char('|')), 2) << record.toStdString();
        }
    }
}
