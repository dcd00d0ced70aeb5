#pragma once
// How well two people's rhythms run together. For a rhythm of period P the two curves are the
// same wave shifted by the d days between the births; their correlation, cos(2 pi d / P), is
// mapped onto 0..100: 100 when they run in phase, 0 in antiphase.
#include "engine/date.h"
#include "engine/rhythms.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace cyclora::engine {

struct Compatibility {
    std::int32_t daysApart = 0;              // 0 or more, whichever birth comes first
    std::array<int, rhythmCount> percents{}; // by Rhythm; a secondary one is the mean of its parts
    int overall = 0;                         // mean of Physical, Emotional and Intellectual

    friend bool operator==(const Compatibility&, const Compatibility&) = default;
};

// The percent of one rhythm with a period of its own, for births d days apart.
int compatibilityPercent(std::int32_t daysApart, int period);
Compatibility compareBirths(Date first, Date second);

// Four bands of a compatibility percent, as the weather bands of a day's percent.
enum class CompatibilityBand {
    InStep,          // 75 and above
    RatherInStep,    // 50..74
    RatherOutOfStep, // 25..49
    OutOfStep,       // below 25
};
CompatibilityBand compatibilityBand(int percent);
// A few words for the tables: "in step".
std::string_view bandWords(CompatibilityBand band);
// A line for the overall percent.
std::string_view bandLine(CompatibilityBand band);

} // namespace cyclora::engine
