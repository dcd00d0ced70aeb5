#pragma once
// The colour-blind-safe chart colours: the eight colours of Okabe and Ito, which stay apart for
// every common colour-vision deficiency, with a line style of its own for each rhythm of a page
// so that the curves differ without colour too.
#include "appearance/chart_attributes.h"

#include <array>

namespace cyclora::appearance {

// As Windows colour values (0x00BBGGRR): orange, sky blue, bluish green, yellow, blue,
// vermillion, reddish purple, black.
inline constexpr std::array<std::int32_t, 8> okabeItoColours{
    0x009FE6, 0xE9B456, 0x739E00, 0x42E4F0, 0xB27200, 0x005ED5, 0xA779CC, 0x000000};

// Every rhythm's colour from the set, no two rhythms of a page alike in colour or style. Yellow
// is left out: on white paper it can hardly be seen.
ChartAttributes colourBlindSafeAttributes();

// Whether every rhythm is drawn in a colour of the set; the day bars then mark the bad days with
// a hatch, so good and bad days differ without colour.
bool usesColourBlindSafeColours(const ChartAttributes& attributes);

} // namespace cyclora::appearance
