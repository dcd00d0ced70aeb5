/*
 * Every getter and setter reaches the sunny, rainy or critical tab through boxes(), or the sunny
 * and rainy tabs through thresholdTab(). For Stresses, and for any other kind they do not map,
 * these give null, so reads come back unticked and writes are ignored. Each box setter re-derives
 * show-all from the rhythm boxes, so show-all stays ticked exactly when no rhythm box is.
 */
#include "forecast/forecast_options.h"

#include <algorithm>

namespace cyclora::forecast {

namespace {

bool validSlot(int slot) { return slot >= 0 && slot < rhythmSlots; }
// An out-of-range list item falls back to item 0 rather than being refused.
int validItem(int item) { return item >= 0 && item < listItems ? item : 0; }
bool noneTicked(const std::array<bool, rhythmSlots>& boxes) {
    return std::none_of(boxes.begin(), boxes.end(), [](bool ticked) { return ticked; });
}

} // namespace

ForecastOptions::TabBoxes ForecastOptions::boxes(ForecastKind kind) {
    switch (kind) {
    case ForecastKind::Sunny: return {&sunny_.showAll, &sunny_.used, &sunny_.mode};
    case ForecastKind::Rainy: return {&rainy_.showAll, &rainy_.used, &rainy_.mode};
    case ForecastKind::Critical: return {&critical_.showAll, &critical_.used, &critical_.mode};
    case ForecastKind::Stresses: break;
    }
    // All three pointers stay null, and each caller checks before dereferencing.
    return {};
}

ThresholdTab* ForecastOptions::thresholdTab(ForecastKind kind) {
    switch (kind) {
    case ForecastKind::Sunny: return &sunny_;
    case ForecastKind::Rainy: return &rainy_;
    default: return nullptr;
    }
}

bool ForecastOptions::showAll(ForecastKind kind) const {
    const TabBoxes tab = boxes(kind);
    // The null check comes first, so Stresses reads as not ticked.
    return tab.showAll && *tab.showAll;
}

bool ForecastOptions::rhythmUsed(ForecastKind kind, int slot) const {
    const TabBoxes tab = boxes(kind);
    return tab.used && validSlot(slot) && (*tab.used)[slot];
}

SearchMode ForecastOptions::mode(ForecastKind kind) const {
    const TabBoxes tab = boxes(kind);
    // Neither for Stresses, which makes combine match nothing.
    return tab.mode ? *tab.mode : SearchMode::Neither;
}

void ForecastOptions::setShowAll(ForecastKind kind, bool ticked) {
    const TabBoxes tab = boxes(kind);
    if (!tab.showAll)
        return;
    // Ticking show-all clears every rhythm box. Unticking it changes no box, so the recomputation
    // below keeps it ticked.
    if (ticked)
        tab.used->fill(false);
    // Show-all can only be cleared by ticking a rhythm box.
    *tab.showAll = noneTicked(*tab.used);
}

void ForecastOptions::setRhythmUsed(ForecastKind kind, int slot, bool ticked) {
    const TabBoxes tab = boxes(kind);
    // boxes() sets either all three pointers or none, so checking used is enough before showAll is
    // written. Unticking the last ticked box ticks show-all again.
    if (!tab.used || !validSlot(slot))
        return;
    (*tab.used)[slot] = ticked;
    *tab.showAll = noneTicked(*tab.used);
}

void ForecastOptions::setMode(ForecastKind kind, SearchMode mode) {
    if (const TabBoxes tab = boxes(kind); tab.mode)
        *tab.mode = mode;
}

void ForecastOptions::setOverallItem(ForecastKind kind, int item) {
    if (ThresholdTab* tab = thresholdTab(kind))
        tab->overallItem = validItem(item);
}

void ForecastOptions::setRhythmItem(ForecastKind kind, int slot, int item) {
    ThresholdTab* tab = thresholdTab(kind);
    if (tab && validSlot(slot))
        tab->items[slot] = validItem(item);
}

// Copies every tab, not only the shown one; kind tells matches and the report which tab to read.
ForecastQuery ForecastOptions::query(ForecastKind kind, int wanted) const {
    return {kind, sunny_, rainy_, critical_, stress_, wanted};
}

} // namespace cyclora::forecast
