/*
 * Decides whether one day record satisfies a query. matches dispatches on the kind of the shown
 * tab. Under show-all, the sunny and rainy tests compare the overall percent and the critical test
 * checks for any critical rhythm. Otherwise they fold a per-rhythm test over the ticked boxes with
 * combine.
 */
#include "forecast/forecast_query.h"

namespace cyclora::forecast {

namespace {

using engine::DayRecord;

// OR over no rhythm finds nothing, AND over no rhythm holds on every day: the plain fold of
// each operator over an empty set.
template <typename Passes>
bool combine(SearchMode mode, const std::array<bool, rhythmSlots>& used, Passes passes) {
    // With no radio button selected, no day matches, even when rhythm boxes are ticked.
    if (mode == SearchMode::Neither)
        return false;
    const bool wantAll = mode == SearchMode::And;
    for (int slot = 0; slot < rhythmSlots; ++slot) {
        if (!used[slot])
            continue;
        // Stops at the first slot that decides the result: under OR the first passing slot returns
        // true, under AND the first failing slot returns false.
        if (passes(slot) != wantAll)
            return !wantAll;
    }
    return wantAll;
}

bool sunnyMatches(const ThresholdTab& tab, const DayRecord& day) {
    // Item 1 requires at least 50, so an overall of 50 passes and 49 fails.
    if (tab.showAll)
        return day.overall >= sunnyMinimum(tab.overallItem);
    return combine(tab.mode, tab.used, [&](int slot) {
        return day.percent(slotRhythm(slot)) >= sunnyMinimum(tab.items[slot]);
    });
}

bool rainyMatches(const ThresholdTab& tab, const DayRecord& day) {
    if (tab.showAll)
        return day.overall <= rainyMaximum(tab.overallItem);
    // Item 0 caps at 24, so 24 passes and 25 fails.
    return combine(tab.mode, tab.used, [&](int slot) {
        return day.percent(slotRhythm(slot)) <= rainyMaximum(tab.items[slot]);
    });
}

bool criticalMatches(const CriticalTab& tab, const DayRecord& day) {
    // Show-all accepts a day on which at least one rhythm is critical.
    if (tab.showAll)
        return day.criticalCount > 0;
    return combine(tab.mode, tab.used, [&](int slot) { return day.critical(slotRhythm(slot)); });
}

bool stressMatches(StressMode mode, const DayRecord& day) {
    const bool women = engine::maximum(day.intellectual) && engine::minimum(day.emotional);
    const bool men = engine::minimum(day.intellectual) && engine::maximum(day.emotional);
    switch (mode) {
    // All accepts a day that meets either of the two pairings.
    case StressMode::All: return women || men;
    case StressMode::Women: return women;
    case StressMode::Men: return men;
    }
    return false;
}

} // namespace

bool matches(const ForecastQuery& query, const DayRecord& day) {
    switch (query.kind) {
    case ForecastKind::Sunny: return sunnyMatches(query.sunny, day);
    case ForecastKind::Rainy: return rainyMatches(query.rainy, day);
    case ForecastKind::Critical: return criticalMatches(query.critical, day);
    case ForecastKind::Stresses: return stressMatches(query.stress, day);
    }
    return false;
}

// Only the sunny and rainy show-all tests read the overall percent; critical show-all reads
// criticalCount instead.
bool usesOverall(const ForecastQuery& query) {
    return (query.kind == ForecastKind::Sunny && query.sunny.showAll) ||
           (query.kind == ForecastKind::Rainy && query.rainy.showAll);
}

} // namespace cyclora::forecast
