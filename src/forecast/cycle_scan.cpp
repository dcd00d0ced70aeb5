#include "forecast/cycle_scan.h"

#include "forecast/day_record_cycles.h"

#include <algorithm>
#include <cstring>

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

std::uint64_t eightBytes(const std::uint8_t* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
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
// eightMayMatch, given the four tables' entries for eight days side by side (one byte a day, for
// byte tables), says whether any of them can match; the days of a group it rules out are skipped.
template <typename T, typename DayMatches, typename EightMayMatch>
bool scanSegment(const CycleTables<T>& tables, std::int64_t firstDayCount, std::int64_t from,
                 std::int64_t count, std::size_t wanted, std::vector<std::int64_t>& hits,
                 DayMatches dayMatches, EightMayMatch eightMayMatch) {
    std::array<int, engine::primaryCount> place{};
    for (const Rhythm rhythm : engine::primaryRhythms)
        place[rhythm] = static_cast<int>(placeInCycle(firstDayCount + from, period(rhythm)));
    for (std::int64_t done = 0; done < count; done += blockDays) {
        const int length = static_cast<int>(std::min<std::int64_t>(blockDays, count - done));
        const T* physical = tables[engine::Physical].data() + place[engine::Physical];
        const T* emotional = tables[engine::Emotional].data() + place[engine::Emotional];
        const T* intellectual = tables[engine::Intellectual].data() + place[engine::Intellectual];
        const T* intuitive = tables[engine::Intuitive].data() + place[engine::Intuitive];
        // True once the list is full.
        const auto examine = [&](int k) {
            if (!dayMatches(physical[k], emotional[k], intellectual[k], intuitive[k]))
                return false;
            hits.push_back(from + done + k);
            return hits.size() == wanted;
        };
        int k = 0;
        if constexpr (sizeof(T) == 1) {
            for (; k + 8 <= length; k += 8) {
                if (!eightMayMatch(eightBytes(physical + k) | eightBytes(emotional + k) |
                                   eightBytes(intellectual + k) | eightBytes(intuitive + k)))
                    continue;
                for (int day = k; day < k + 8; ++day)
                    if (examine(day))
                        return true;
            }
        }
        for (; k < length; ++k)
            if (examine(k))
                return true;
        for (const Rhythm rhythm : engine::primaryRhythms)
            place[rhythm] = (place[rhythm] + blockDays) % period(rhythm);
    }
    return false;
}

// The four rhythms' entries OR-ed give a day's mask of at most four bits. A day matches when its
// mask has any bit (OR), or has every bit of one of at most two patterns (AND, stresses).
using Mask = std::uint8_t;

struct MaskRule {
    bool anyBit = false;
    int patternCount = 0; // none and no anyBit: no day matches
    std::array<Mask, 2> patterns{};

    bool matches(Mask mask) const {
        if (anyBit)
            return mask != 0;
        for (int i = 0; i < patternCount; ++i)
            if ((mask & patterns[i]) == patterns[i])
                return true;
        return false;
    }
    // The same test for eight masks at once, one a byte: true when any of them matches.
    bool anyMatches(std::uint64_t masks) const {
        if (anyBit)
            return masks != 0;
        constexpr std::uint64_t ones = 0x0101010101010101u;
        for (int i = 0; i < patternCount; ++i) {
            const std::uint64_t pattern = patterns[i] * ones;
            const std::uint64_t missing = (masks & pattern) ^ pattern; // 0 in a matching byte
            if (((missing - ones) & ~missing & (ones << 7)) != 0)
                return true;
        }
        return false;
    }
};

std::uint8_t bit(int slot) { return static_cast<std::uint8_t>(1u << slot); }

// Sunny and rainy with rhythm boxes, and critical: bit `slot` when the used rhythm passes. AND
// over no rhythm asks for no bit, so every day matches; OR over none finds nothing.
MaskRule combineRule(SearchMode mode, const std::array<bool, rhythmSlots>& used) {
    MaskRule rule;
    switch (mode) {
    case SearchMode::Or: rule.anyBit = true; break;
    case SearchMode::And:
        rule.patternCount = 1;
        for (int slot = 0; slot < rhythmSlots; ++slot)
            if (used[slot])
                rule.patterns[0] |= bit(slot);
        break;
    case SearchMode::Neither: break;
    }
    return rule;
}

// Stresses: Emotional low and high in bits 0 and 1, Intellectual high and low in bits 2 and 3.
constexpr Mask emotionalLow = 1, emotionalHigh = 2, intellectualHigh = 4, intellectualLow = 8;

MaskRule stressRule(StressMode mode) {
    constexpr Mask women = intellectualHigh | emotionalLow;
    constexpr Mask men = intellectualLow | emotionalHigh;
    switch (mode) {
    case StressMode::All: return {false, 2, {women, men}};
    case StressMode::Women: return {false, 1, {women, 0}};
    case StressMode::Men: break;
    }
    return {false, 1, {men, 0}};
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
    MaskRule rule;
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
        return {combineRule(query.sunny.mode, query.sunny.used),
                [](const ForecastQuery& q, Rhythm r, const Residue& day) {
                    return thresholdBits(q.sunny, true, r, day.percent);
                }};
    case ForecastKind::Rainy:
        return {combineRule(query.rainy.mode, query.rainy.used),
                [](const ForecastQuery& q, Rhythm r, const Residue& day) {
                    return thresholdBits(q.rainy, false, r, day.percent);
                }};
    case ForecastKind::Critical: {
        if (query.critical.showAll)
            return {combineRule(SearchMode::Or, {true, true, true, true}),
                    [](const ForecastQuery&, Rhythm r, const Residue& day) {
                        return day.critical ? bit(static_cast<int>(r)) : Mask{0};
                    }};
        return {combineRule(query.critical.mode, query.critical.used),
                [](const ForecastQuery& q, Rhythm r, const Residue& day) {
                    const int slot = static_cast<int>(r);
                    return q.critical.used[slot] && day.critical ? bit(slot) : Mask{0};
                }};
    }
    case ForecastKind::Stresses: break;
    }
    return {stressRule(query.stress), [](const ForecastQuery&, Rhythm r, const Residue& day) {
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
                },
                [](std::uint64_t) { return true; });
        });
        return hits;
    }

    const MaskQuery masks = maskQuery(query);
    forEachSegment(firstDayCount, span, [&](const Segment& segment) {
        const auto tables =
            buildTables<Mask>(segment.beforeBirth, [&](Rhythm r, const Residue& day) {
                return masks.bits(query, r, day);
            });
        const MaskRule& rule = masks.rule;
        return scanSegment(
            tables, firstDayCount, segment.from, segment.count, wanted, hits,
            [&rule](Mask a, Mask b, Mask c, Mask d) { return rule.matches(a | b | c | d); },
            [&rule](std::uint64_t eight) { return rule.anyMatches(eight); });
    });
    return hits;
}

} // namespace cyclora::forecast
