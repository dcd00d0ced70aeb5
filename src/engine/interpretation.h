#pragma once
// Words for a day: a description chosen by the signs of the four primary rhythms, their states,
// a warning about critical rhythms and notes on extreme states.
#include "engine/rhythms.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cyclora::engine {

// Index stateKey * 3 + variant. The third variant of an odd key is the even key's below it.
extern const std::array<std::string_view, 48> dayDescriptions;
extern const std::array<std::string_view, 12> extremeTitles;
extern const std::array<std::string_view, 12> extremeTexts;

struct DescriptionEntry {
    enum class Kind {
        Title,
        Line
    };
    Kind kind;
    std::string text;

    friend bool operator==(const DescriptionEntry&, const DescriptionEntry&) = default;
};

// 8 * Physical positive + 4 * Emotional + 2 * Intellectual + 1 * Intuitive.
int stateKey(const DayRecord& record);

// A source of pseudo-random integers >= 0 (std::rand in the program, a script in tests).
using RandomSource = std::function<int()>;

// The ordered titles and lines for a day; lastStateKey and lastVariant carry the previous choice
// so the same description is not shown twice in a row.
std::vector<DescriptionEntry> describeDay(const DayRecord& record, int& lastStateKey,
                                          int& lastVariant, const RandomSource& random);

} // namespace cyclora::engine
