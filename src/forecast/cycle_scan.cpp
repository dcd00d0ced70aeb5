#include "forecast/cycle_scan.h"

#include "forecast/day_record_cycles.h"

#include <algorithm>

namespace cyclora::forecast {

namespace {

using engine::Rhythm;
using engine::rhythmTable;
using Residue = DayRecordCycles::Residue;

constexpr int blockDays = 64;

template <typename T>
using CycleTables = std::array<std::vector<T>, engine::primaryCount>;

int period(Rhythm rhythm) { return rhythmTable[rhythm].period; }

std::int64_t placeInCycle(std::int64_t dayCount, int period) {
    const std::int64_t r = dayCount % period;
    return r < 0 ? r + period : r;
}

// Before birth the day count's remainder keeps its sign (1-P .. 0), and the engine's values for
// those remainders are not bit for bit those of the positive ones.
int remainderAt(int place, int period, bool beforeBirth) {
    const int r = place % period;
    return beforeBirth && r != 0 ? r - period : r;
}

template <typename T, typename ValueOf>
CycleTables<T> buildTables(bool beforeBirth, ValueOf valueOf) {
    const DayRecordCycles& cycles = DayRecordCycles::shared();
    CycleTables<T> tables;
    for (const Rhythm rhythm : engine::primaryRhythms) {
        const int p = period(rhythm);
        std::vector<T>& table = tables[rhythm];
        table.resize(static_cast<std::size_t>(p + blockDays));
        for (int place = 0; place < p + blockDays; ++place)
            table[static_cast<std::size_t>(place)] =
                valueOf(rhythm, cycles.residue(rhythm, remainderAt(place, p, beforeBirth)));
    }
    return tables;
}

// Days [from, from + count) whose counts all have one sign; returns true once `wanted` are found.
template <typename T, typename DayMatches>
bool scanSegment(const CycleTables<T>& tables, std::int64_t firstDayCount, std::int64_t from,
                 std::int64_t count, std::size_t wanted, std::vector<std::int64_t>& hits,
                 DayMatches dayMatches) {
    std::array<int, engine::primaryCount> place{};
    for (const Rhythm rhythm : engine::primaryRhythms)
        place[rhythm] = static_cast<int>(placeInCycle(firstDayCount + from, period(rhythm)));
    for (std::int64_t done = 0; done < count; done += blockDays) {
        const int length = static_cast<int>(std::min<std::int64_t>(blockDays, count - done));
        const T* physical = tables[engine::Physical].data() + place[engine::Physical];
        const T* emotional = tables[engine::Emotional].data() + place[engine::Emotional];
        const T* intellectual = tables[engine::Intellectual].data() + place[engine::Intellectual];
        const T* intuitive = tables[engine::Intuitive].data() + place[engine::Intuitive];
        for (int k = 0; k < length; ++k) {
            if (dayMatches(physical[k], emotional[k], intellectual[k], intuitive[k])) [[unlikely]] {
                hits.push_back(from + done + k);
                if (hits.size() == wanted)
                    return true;
            }
        }
        for (const Rhythm rhythm : engine::primaryRhythms)
            place[rhythm] = (place[rhythm] + blockDays) % period(rhythm);
    }
    return false;
}

// The four rhythms' entries OR-ed give a mask of at most four bits; a 16-entry table holds which
// masks match.
using Mask = std::uint8_t;
using Verdicts = std::array<bool, 16>;

std::uint8_t bit(int slot) { return static_cast<std::uint8_t>(1u << slot); }

// Sunny and rainy with rhythm boxes, and critical: bit `slot` when the used rhythm passes.
Verdicts combineVerdicts(SearchMode mode, const std::array<bool, rhythmSlots>& used) {
    Mask usedMask = 0;
    for (int slot = 0; slot < rhythmSlots; ++slot)
        if (used[slot])
            usedMask |= bit(slot);
    Verdicts verdicts{};
    for (unsigned mask = 0; mask < verdicts.size(); ++mask) {
        switch (mode) {
        case SearchMode::Or: verdicts[mask] = mask != 0; break;
        case SearchMode::And: verdicts[mask] = mask == usedMask; break;
        case SearchMode::Neither: verdicts[mask] = false; break;
        }
    }
    return verdicts;
}

// Stresses: Emotional low and high in bits 0 and 1, Intellectual high and low in bits 2 and 3.
constexpr Mask emotionalLow = 1, emotionalHigh = 2, intellectualHigh = 4, intellectualLow = 8;

Verdicts stressVerdicts(StressMode mode) {
    Verdicts verdicts{};
    for (unsigned mask = 0; mask < verdicts.size(); ++mask) {
        const bool women =
            (mask & (intellectualHigh | emotionalLow)) == (intellectualHigh | emotionalLow);
        const bool men =
            (mask & (intellectualLow | emotionalHigh)) == (intellectualLow | emotionalHigh);
        verdicts[mask] = mode == StressMode::All     ? women || men
                         : mode == StressMode::Women ? women
                                                     : men;
    }
    return verdicts;
}

Mask stressBits(Rhythm rhythm, int percent) {
    if (rhythm == engine::Emotional)
        return (engine::minimum(percent) ? emotionalLow : 0) |
               (engine::maximum(percent) ? emotionalHigh : 0);
    if (rhythm == engine::Intellectual)
        return (engine::maximum(percent) ? intellectualHigh : 0) |
               (engine::minimum(percent) ? intellectualLow : 0);
    return 0;
}

// What each rhythm adds to a day's mask under the query.
struct MaskQuery {
    Verdicts verdicts;
    Mask (*bits)(const ForecastQuery&, Rhythm, const Residue&);
};

Mask thresholdBits(const ThresholdTab& tab, bool sunny, Rhythm rhythm, int percent) {
    const int slot = static_cast<int>(rhythm);
    if (!tab.used[slot])
        return 0;
    const bool passes =
        sunny ? percent >= sunnyMinimum(tab.items[slot]) : percent <= rainyMaximum(tab.items[slot]);
    return passes ? bit(slot) : 0;
}

MaskQuery maskQuery(const ForecastQuery& query) {
    switch (query.kind) {
    case ForecastKind::Sunny:
        return {combineVerdicts(query.sunny.mode, query.sunny.used),
                [](const ForecastQuery& q, Rhythm r, const Residue& day) {
                    return thresholdBits(q.sunny, true, r, day.percent);
                }};
    case ForecastKind::Rainy:
        return {combineVerdicts(query.rainy.mode, query.rainy.used),
                [](const ForecastQuery& q, Rhythm r, const Residue& day) {
                    return thresholdBits(q.rainy, false, r, day.percent);
                }};
    case ForecastKind::Critical: {
        if (query.critical.showAll)
            return {combineVerdicts(SearchMode::Or, {true, true, true, true}),
                    [](const ForecastQuery&, Rhythm r, const Residue& day) {
                        return day.critical ? bit(static_cast<int>(r)) : Mask{0};
                    }};
        return {combineVerdicts(query.critical.mode, query.critical.used),
                [](const ForecastQuery& q, Rhythm r, const Residue& day) {
                    const int slot = static_cast<int>(r);
                    return q.critical.used[slot] && day.critical ? bit(slot) : Mask{0};
                }};
    }
    case ForecastKind::Stresses: break;
    }
    return {stressVerdicts(query.stress), [](const ForecastQuery&, Rhythm r, const Residue& day) {
                return stressBits(r, day.percent);
            }};
}

// The days of one sign of day count, with the tables of that sign.
struct Segment {
    std::int64_t from;
    std::int64_t count;
    bool beforeBirth;
};

template <typename Scan>
void forEachSegment(std::int64_t firstDayCount, std::int64_t span, Scan scan) {
    const std::int64_t beforeBirth = std::clamp<std::int64_t>(-firstDayCount, 0, span);
    if (beforeBirth > 0 && scan(Segment{0, beforeBirth, true}))
        return;
    if (span > beforeBirth)
        scan(Segment{beforeBirth, span - beforeBirth, false});
}

} // namespace

std::vector<std::int64_t> scanMatchingDays(const ForecastQuery& query, std::int64_t firstDayCount,
                                           std::int64_t span, std::size_t wanted) {
    std::vector<std::int64_t> hits;
    hits.reserve(wanted);
    if (wanted == 0)
        return hits;

    if (usesOverall(query)) {
        // The overall percent is not a sum of per-rhythm verdicts: add the three means as the
        // engine does, in its order, and round.
        const bool sunny = query.kind == ForecastKind::Sunny;
        const int bound =
            sunny ? sunnyMinimum(query.sunny.overallItem) : rainyMaximum(query.rainy.overallItem);
        forEachSegment(firstDayCount, span, [&](const Segment& segment) {
            const auto tables = buildTables<double>(
                segment.beforeBirth, [](Rhythm, const Residue& day) { return day.mean; });
            return scanSegment(
                tables, firstDayCount, segment.from, segment.count, wanted, hits,
                [sunny, bound](double physical, double emotional, double intellectual, double) {
                    double sum = 0;
                    sum += physical;
                    sum += emotional;
                    sum += intellectual;
                    const int overall = engine::overallPercent(sum);
                    return sunny ? overall >= bound : overall <= bound;
                });
        });
        return hits;
    }

    const MaskQuery masks = maskQuery(query);
    forEachSegment(firstDayCount, span, [&](const Segment& segment) {
        const auto tables =
            buildTables<Mask>(segment.beforeBirth, [&](Rhythm r, const Residue& day) {
                return masks.bits(query, r, day);
            });
        const Verdicts& verdicts = masks.verdicts;
        return scanSegment(tables, firstDayCount, segment.from, segment.count, wanted, hits,
                           [&verdicts](Mask a, Mask b, Mask c, Mask d) {
                               return verdicts[static_cast<Mask>(a | b | c | d)];
                           });
    });
    return hits;
}

} // namespace cyclora::forecast
