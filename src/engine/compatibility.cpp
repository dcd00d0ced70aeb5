/*
 * Scores how closely two births' rhythms line up. Each rhythm with a period gets a cosine percent
 * of the day gap, each secondary rhythm gets the rounded mean of the two rhythms it is formed
 * from, and the overall score is the mean of Physical, Emotional and Intellectual. Percents then
 * fall into four quarter-wide bands, each with fixed words and a fixed line.
 */
#include "engine/compatibility.h"

#include <cmath>
#include <cstdlib>

namespace cyclora::engine {

int compatibilityPercent(std::int32_t daysApart, int period) {
    // The remainder keeps the angle small, so far-apart births lose no precision.
    const int r = std::abs(daysApart % period);
    return roundHalfUp(50 * (1 + std::cos(twoPi * r / period)));
}

Compatibility compareBirths(Date first, Date second) {
    Compatibility result;
    result.daysApart = std::abs(daysLived(first, second));
    auto& p = result.percents;
    for (int rhythm = 0; rhythm < rhythmCount; ++rhythm)
        if (rhythmTable[rhythm].period > 0)
            p[rhythm] = compatibilityPercent(result.daysApart, rhythmTable[rhythm].period);
    // This must run after the loop above, because it reads p[a] and p[b], the percents of its
    // parts set there.
    for (Rhythm rhythm : secondaryRhythms) {
        const auto [a, b] = rhythmTable[rhythm].formedFrom;
        p[rhythm] = roundHalfUp((p[a] + p[b]) / 2.0);
    }
    // Intuitive and the secondary rhythms are left out of the overall score.
    result.overall = roundHalfUp((p[Physical] + p[Emotional] + p[Intellectual]) / 3.0);
    return result;
}

// Each band's lower bound belongs to it: 75 is InStep, 74 is RatherInStep, 25 is RatherOutOfStep,
// 24 is OutOfStep.
CompatibilityBand compatibilityBand(int percent) {
    if (percent >= 75)
        return CompatibilityBand::InStep;
    if (percent >= 50)
        return CompatibilityBand::RatherInStep;
    if (percent >= 25)
        return CompatibilityBand::RatherOutOfStep;
    return CompatibilityBand::OutOfStep;
}

std::string_view bandWords(CompatibilityBand band) {
    switch (band) {
    case CompatibilityBand::InStep: return "in step";
    case CompatibilityBand::RatherInStep: return "rather in step";
    case CompatibilityBand::RatherOutOfStep: return "rather out of step";
    // The OutOfStep case breaks to the shared return after the switch, so any value outside the
    // four enumerators also reads "out of step".
    case CompatibilityBand::OutOfStep: break;
    }
    return "out of step";
}

std::string_view bandLine(CompatibilityBand band) {
    switch (band) {
    case CompatibilityBand::InStep:
        return "In step: your high days and your low days mostly come together.";
    case CompatibilityBand::RatherInStep:
        return "Rather in step: more of your days are alike than apart.";
    case CompatibilityBand::RatherOutOfStep:
        return "Rather out of step: more of your days are apart than alike.";
    // As in bandWords, OutOfStep and any other value fall through to the last line.
    case CompatibilityBand::OutOfStep: break;
    }
    return "Out of step: when one of you is up, the other is mostly down.";
}

} // namespace cyclora::engine
