// Loading a names database of 100,000 persons, and merging one such file into another of the
// same size (different persons, the same two group names in other letter case).
#include "namesdb/database_files.h"
#include "namesdb/database_format.h"
#include "namesdb/names_database.h"
#include "platform/clock.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

using namespace cyclora;

namespace {

// The persons are split evenly between the two groups, 50,000 in each.
constexpr int personCount = 100'000;

// Random names and dates in two groups; `seed` makes the two files' persons differ.
QByteArray databaseText(unsigned seed, bool upperCaseGroups) {
    // A fixed seed gives the same text on every run. Seeds 1 and 2 give the two files different
    // persons.
    std::mt19937 random(seed);
    const char* first[] = {"Anna", "Ben", "Carl", "Dora", "Eve",
                           "Finn", "Gus", "Hal",  "Ida",  "Jon"};
    QByteArray text;
    for (int group = 0; group < 2; ++group) {
        text += group == 0 ? (upperCaseGroups ? "#MY PROFILES\r\n" : "#My profiles\r\n")
                           : (upperCaseGroups ? "#CELEBRITIES\r\n" : "#Celebrities\r\n");
        for (int i = 0; i < personCount / 2; ++i) {
            // Each line is a first name from the ten, a number below 10,000,000, a date, a sex and
            // CRLF, for example "Ben 4821|15.11.1987|M". The day is 10 to 27, the month 10 to 12
            // and the year 1900 to 2019, so day and month always have two digits.
            text += QByteArray(first[random() % 10]) + ' ' +
                    QByteArray::number(random() % 10'000'000) +
                    QByteArray("|%1.%2.%3|")
                        .replace("%1", QByteArray::number(10 + random() % 18))
                        .replace("%2", QByteArray::number(10 + random() % 3))
                        .replace("%3", QByteArray::number(1900 + random() % 120)) +
                    (random() % 2 ? "M" : "F") + "\r\n";
        }
    }
    return text;
}

struct Files {
    // Writes db.rec with seed 1 and mixed-case group names, and other.rec with seed 2 and
    // upper-case names. A file that cannot be opened is left unwritten without any message.
    Files() {
        for (const auto& [name, seed, upper] :
             {std::tuple{"db.rec", 1u, false}, std::tuple{"other.rec", 2u, true}}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            if (file.open(QIODevice::WriteOnly))
                file.write(databaseText(seed, upper));
        }
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

const Files& files() {
    // A function-local static: both files are written once, on first use, and then shared by every
    // benchmark. The temporary directory and its files go when the program exits.
    static const Files instance;
    return instance;
}

// A fixed clock gives every load and merge the same time.
platform::FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};

void BM_LoadDatabase(benchmark::State& state) {
    namesdb::NamesDatabase database;
    for (auto _ : state) {
        namesdb::loadDatabase(database, files().path("db.rec"), clock);
        benchmark::DoNotOptimize(database.groupCount());
    }
    // Reported once after the loop: the persons in the first two groups, which is 100,000 for the
    // file as written.
    state.counters["persons"] =
        static_cast<double>(database.group(0).persons.size() + database.group(1).persons.size());
}
BENCHMARK(BM_LoadDatabase)->Unit(benchmark::kMillisecond);

// The text every save writes, of the loaded 100,000 persons.
void BM_FormatDatabase(benchmark::State& state) {
    namesdb::NamesDatabase database;
    namesdb::loadDatabase(database, files().path("db.rec"), clock);
    for (auto _ : state)
        benchmark::DoNotOptimize(namesdb::formatDatabase(database).size());
}
BENCHMARK(BM_FormatDatabase)->Unit(benchmark::kMillisecond);

void BM_MergeDatabaseFile(benchmark::State& state) {
    namesdb::NamesDatabase loaded;
    namesdb::loadDatabase(loaded, files().path("db.rec"), clock);
    namesdb::NamesDatabase database;
    for (auto _ : state) {
        state.PauseTiming();
        // Restoring the loaded copy is untimed, and it makes every merge start from the same
        // 100,000 persons instead of from the previous merge's result.
        database = loaded;
        state.ResumeTiming();
        namesdb::mergeDatabaseFile(database, files().path("other.rec"), clock);
        benchmark::DoNotOptimize(database.groupCount());
    }
    state.counters["persons"] =
        static_cast<double>(database.group(0).persons.size() + database.group(1).persons.size());
    // The groups counter shows how many groups the last merge left. A value of 2 means the
    // upper-case names of other.rec went into the existing groups.
    state.counters["groups"] = static_cast<double>(database.groupCount());
}
BENCHMARK(BM_MergeDatabaseFile)->Unit(benchmark::kMillisecond);

} // namespace
