#include "appearance/colour_blind_safe.h"

#include <algorithm>

namespace cyclora::appearance {

namespace {

constexpr std::int32_t orange = okabeItoColours[0];
constexpr std::int32_t skyBlue = okabeItoColours[1];
constexpr std::int32_t bluishGreen = okabeItoColours[2];
constexpr std::int32_t blue = okabeItoColours[4];
constexpr std::int32_t vermillion = okabeItoColours[5];
constexpr std::int32_t reddishPurple = okabeItoColours[6];
constexpr std::int32_t black = okabeItoColours[7];

} // namespace

ChartAttributes colourBlindSafeAttributes() {
    // By rhythm index; each page counts its styles from Solid. Width 2 shows the colour better.
    return {{
        {vermillion, Solid, 2},    // Physical
        {bluishGreen, Dash, 2},    // Emotional
        {blue, Dot, 2},            // Intellectual
        {reddishPurple, DashDot, 2}, // Intuitive
        {skyBlue, Solid, 2},       // Wisdom
        {orange, Dash, 2},         // Mastery
        {black, Dot, 2},           // Passion
        {reddishPurple, Solid, 2}, // Aesthetic
        {bluishGreen, Dash, 2},    // Awareness
        {blue, Dot, 2},            // Spiritual
    }};
}

bool usesColourBlindSafeColours(const ChartAttributes& attributes) {
    return std::all_of(attributes.begin(), attributes.end(), [](const ChartAttribute& a) {
        return std::find(okabeItoColours.begin(), okabeItoColours.end(), a.colour) !=
               okabeItoColours.end();
    });
}

} // namespace cyclora::appearance
