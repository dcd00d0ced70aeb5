#pragma once
// What one forecast search looks for, as the forecast window's controls hold it, and the test
// of one day against it.
#include "engine/rhythms.h"

#include <array>

namespace cyclora::forecast {

// The tab shown in the forecast window: the condition family that is evaluated.
enum class ForecastKind {
    Sunny,
    Rainy,
    Critical,
    Stresses
};

// A pair of OR/AND radio buttons; Neither when no button of the pair is selected.
enum class SearchMode {
    Or,
    And,
    Neither
};

enum class StressMode {
    All,
    Women,
    Men
};

inline constexpr int rhythmSlots = 4; // Physical, Emotional, Intellectual, Intuitive
inline constexpr int listItems = 3;   // every threshold list has three items

// The sunny or the rainy tab: a show-all box with its overall list, four rhythm boxes with their
// lists, and the OR/AND pair. Lists hold item indexes 0..2.
struct ThresholdTab {
    bool showAll = true;
    int overallItem = 0;
    std::array<bool, rhythmSlots> used{};
    std::array<int, rhythmSlots> items{};
    SearchMode mode = SearchMode::Or;

    friend bool operator==(const ThresholdTab&, const ThresholdTab&) = default;
};

struct CriticalTab {
    bool showAll = true;
    std::array<bool, rhythmSlots> used{};
    SearchMode mode = SearchMode::Or;

    friend bool operator==(const CriticalTab&, const CriticalTab&) = default;
};

struct ForecastQuery {
    ForecastKind kind = ForecastKind::Sunny;
    ThresholdTab sunny;
    ThresholdTab rainy;
    CriticalTab critical;
    StressMode stress = StressMode::All;
    int wanted = 20; // 1..100

    friend bool operator==(const ForecastQuery&, const ForecastQuery&) = default;
};

// "75% or higher", "50% or higher", "25% or higher": a day passes at or above 75, 50, 25.
constexpr int sunnyMinimum(int item) { return 75 - 25 * item; }
// "less than 25%", "less than 50%", "less than 75%": a day passes at or below 24, 49, 74.
constexpr int rainyMaximum(int item) { return 24 + 25 * item; }
// The number a rainy item's text shows: 25, 50, 75.
constexpr int rainyShownPercent(int item) { return rainyMaximum(item) + 1; }

// The slot's rhythm: 0 Physical .. 3 Intuitive.
constexpr engine::Rhythm slotRhythm(int slot) { return engine::primaryRhythms[slot]; }

bool matches(const ForecastQuery& query, const engine::DayRecord& day);
// Whether matches reads the day's overall percent (the sunny and rainy show-all tests).
bool usesOverall(const ForecastQuery& query);

} // namespace cyclora::forecast
