/*
 * Checks ForecastOptions, the per-tab state behind the forecast form. It covers the defaults, the
 * rule that a tab's show-all box and its rhythm boxes exclude each other, and loadDefaults giving
 * a value equal to a fresh object. The kinds are looped over so each rule holds for the sunny,
 * rainy and critical tabs alike.
 */
#include "forecast/forecast_options.h"

#include <gtest/gtest.h>

using namespace cyclora::forecast;

namespace {

constexpr auto Sunny = ForecastKind::Sunny;
constexpr auto Rainy = ForecastKind::Rainy;
constexpr auto Critical = ForecastKind::Critical;

QString s(const char* text) { return QString::fromUtf8(text); }

} // namespace

TEST(ForecastOptions, Defaults) {
    const ForecastOptions o;
    for (ForecastKind kind : {Sunny, Rainy, Critical}) {
        EXPECT_TRUE(o.showAll(kind));
        EXPECT_EQ(o.mode(kind), SearchMode::Or);
        // No rhythm box starts ticked, which is why show-all starts on for every tab.
        for (int slot = 0; slot < rhythmSlots; ++slot)
            EXPECT_FALSE(o.rhythmUsed(kind, slot));
    }
    EXPECT_EQ(o.sunny().overallItem, 0);
    EXPECT_EQ(o.rainy().items, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(o.stress(), StressMode::All);
    EXPECT_EQ(o.dayCountText(), s("20"));
}

TEST(ForecastOptions, ShowAllAndRhythmBoxesExcludeEachOther) {
    for (ForecastKind kind : {Sunny, Rainy, Critical}) {
        ForecastOptions o;
        o.setShowAll(kind, false); // cannot be cleared while no rhythm box is ticked
        EXPECT_TRUE(o.showAll(kind));

        // Ticking a box clears show-all and swaps the visible list from the overall one to that
        // rhythm's own list.
        o.setRhythmUsed(kind, 0, true);
        EXPECT_FALSE(o.showAll(kind));
        EXPECT_TRUE(o.rhythmListVisible(kind, 0));
        EXPECT_FALSE(o.overallListVisible(kind));
        o.setRhythmUsed(kind, 2, true);
        o.setRhythmUsed(kind, 0, false);
        EXPECT_FALSE(o.showAll(kind)); // Intellectual is still ticked
        o.setRhythmUsed(kind, 2, false);
        EXPECT_TRUE(o.showAll(kind));
        EXPECT_TRUE(o.overallListVisible(kind));

        o.setRhythmUsed(kind, 1, true);
        o.setRhythmUsed(kind, 3, true);
        // Ticking show-all again is not refused: it clears every ticked rhythm box instead.
        o.setShowAll(kind, true);
        EXPECT_TRUE(o.showAll(kind));
        EXPECT_FALSE(o.rhythmUsed(kind, 1));
        EXPECT_FALSE(o.rhythmUsed(kind, 3));
    }
}

TEST(ForecastOptions, ResetKeepsNothingButLeavesOtherTabsAlone) {
    ForecastOptions o;
    o.setRhythmUsed(Rainy, 1, true);
    // A box ticked on the rainy tab leaves the sunny tab's show-all untouched.
    EXPECT_TRUE(o.showAll(Sunny));
    o.setMode(Critical, SearchMode::And);
    o.setStress(StressMode::Men);
    o.setDayCountText(s("7"));
    o.setOverallItem(Sunny, 5); // not an item: the first one
    EXPECT_EQ(o.sunny().overallItem, 0);
    // The reset must undo changes on several tabs plus the shared stress and count fields. The
    // equality compares the whole object against a new one.
    o.loadDefaults();
    EXPECT_EQ(o, ForecastOptions());
}
