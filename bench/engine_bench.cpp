/*
 * Times the computation of one day's record for a fixed birth date: once for a single day, and
 * once for 36,500 consecutive days whose overall values are summed so that the work cannot be
 * dropped.
 */
#include "engine/date.h"
#include "engine/rhythms.h"

#include <benchmark/benchmark.h>

using namespace cyclora::engine;

namespace {

const Date birth = *makeDate(1970, 3, 7);
const Date start = *makeDate(2026, 12, 12);

void BM_ComputeDayRecord_OneDay(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(computeDayRecord(birth, start, false));
}
BENCHMARK(BM_ComputeDayRecord_OneDay);

void BM_ComputeDayRecord_36500Days(benchmark::State& state) {
    for (auto _ : state) {
        int sum = 0;
        for (int d = 0; d < 36500; ++d)
            sum += computeDayRecord(birth, start + d, false).overall;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ComputeDayRecord_36500Days)->Unit(benchmark::kMillisecond);

} // namespace
