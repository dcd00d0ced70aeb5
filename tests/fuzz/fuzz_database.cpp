// The names database reader over arbitrary bytes: whatever it reads must be a well-formed
// database that is written and read back unchanged.
#include "namesdb/collation.h"
#include "namesdb/database_format.h"
#include "namesdb/names_database.h"

#include <cstdint>
#include <cstdlib>

using namespace cyclora::namesdb;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

// Letter case changed in ASCII letters only: a change every collation treats as case alone.
QString asciiCase(QString text, bool upper) {
    for (QChar& c : text) {
        if (c.unicode() < 128)
            c = upper ? c.toUpper() : c.toLower();
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const NamesDatabase db(parseDatabaseText(bytes));

    NamesDatabase inserted;
    for (const Group& group : db.groups()) {
        check(!group.name.contains(QLatin1Char('\n')) && !group.name.contains(QLatin1Char('\r')));
        const QStringList records = group.persons.records();
        for (qsizetype i = 0; i + 1 < records.size(); ++i)
            check(compareIgnoringCase(records[i], records[i + 1]) < 0);
        PersonSet& copy = inserted.appendGroup(group.name).persons;
        for (const PersonRecord& record : records) {
            check(!record.isEmpty() && !record.startsWith(QLatin1Char('#')) &&
                  !record.startsWith(QLatin1Char(';')));
            check(group.persons.contains(asciiCase(record, true)));
            const Person person(record);
            check(record.startsWith(person.name()) && person.record() == record);
            check(copy.insert(record));
            check(!copy.insert(asciiCase(record, false)));
        }
        check(copy == group.persons);
        check(db.findGroup(group.name) >= 0);
    }

    const NamesDatabase reread(parseDatabaseText(formatDatabase(db)));
    check(reread == db);
    return 0;
}
