// The forecast search over its whole span (a query that matches no day, or very few, examines
// all 36,500 days): records computed afresh every day against the scan over per-rhythm tables.
// The whole-span pairs run five times each; compare their medians.
#include "engine/date.h"
#include "forecast/day_count.h"
#include "forecast/day_record_cycles.h"
#include "forecast/forecast_search.h"

#include <benchmark/benchmark.h>

using namespace cyclora::forecast;
using cyclora::engine::Date;
using cyclora::engine::makeDate;

namespace {

const Date birth = *makeDate(1970, 3, 7);
const Date today = *makeDate(2026, 12, 12);

ForecastQuery wholeSpan() {
    ForecastQuery q;
    q.kind = ForecastKind::Sunny;
    q.sunny.showAll = false; // OR over no rhythm: nothing matches
    q.wanted = maxFoundDays;
    return q;
}

// Physical, Emotional and Intellectual critical on one day: a handful of days in a century, so
// the whole span is examined.
ForecastQuery criticalAnd() {
    ForecastQuery q;
    q.kind = ForecastKind::Critical;
    q.critical.showAll = false;
    q.critical.used = {true, true, true, false};
    q.critical.mode = SearchMode::And;
    q.wanted = maxFoundDays;
    return q;
}

ForecastQuery rareDays() {
    ForecastQuery q;
    q.kind = ForecastKind::Stresses;
    q.stress = StressMode::Men;
    q.wanted = maxFoundDays;
    return q;
}

void BM_WholeSpan_Plain(benchmark::State& state) {
    const ForecastQuery q = wholeSpan();
    for (auto _ : state)
        benchmark::DoNotOptimize(searchDaysPlain(q, birth, today, today));
}
BENCHMARK(BM_WholeSpan_Plain)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_WholeSpan_Fast(benchmark::State& state) {
    const ForecastQuery q = wholeSpan();
    for (auto _ : state)
        benchmark::DoNotOptimize(searchDays(q, birth, today, today));
}
BENCHMARK(BM_WholeSpan_Fast)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CriticalAnd_Plain(benchmark::State& state) {
    const ForecastQuery q = criticalAnd();
    for (auto _ : state)
        benchmark::DoNotOptimize(searchDaysPlain(q, birth, today, today));
}
BENCHMARK(BM_CriticalAnd_Plain)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CriticalAnd_Fast(benchmark::State& state) {
    const ForecastQuery q = criticalAnd();
    for (auto _ : state)
        benchmark::DoNotOptimize(searchDays(q, birth, today, today));
}
BENCHMARK(BM_CriticalAnd_Fast)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_HundredStressDays_Plain(benchmark::State& state) {
    const ForecastQuery q = rareDays();
    for (auto _ : state)
        benchmark::DoNotOptimize(searchDaysPlain(q, birth, today, today));
}
BENCHMARK(BM_HundredStressDays_Plain)->Unit(benchmark::kMillisecond);

void BM_HundredStressDays_Fast(benchmark::State& state) {
    const ForecastQuery q = rareDays();
    for (auto _ : state)
        benchmark::DoNotOptimize(searchDays(q, birth, today, today));
}
BENCHMARK(BM_HundredStressDays_Fast)->Unit(benchmark::kMillisecond);

// Full records, overall percent included, for every day of a span.
void BM_SpanRecords_Computed(benchmark::State& state) {
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < searchSpanDays; ++i)
            sum += cyclora::engine::computeDayRecord(birth, today + i, false).overall;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SpanRecords_Computed)->Unit(benchmark::kMillisecond);

void BM_SpanRecords_Walked(benchmark::State& state) {
    const DayRecordCycles cycles;
    for (auto _ : state) {
        DayRecordCycles::Walk walk(cycles);
        int sum = 0;
        for (int i = 0; i < searchSpanDays; ++i)
            sum += walk.record(cyclora::engine::daysLived(birth, today + i)).overall;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SpanRecords_Walked)->Unit(benchmark::kMillisecond);

} // namespace
