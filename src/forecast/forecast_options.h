#pragma once
// The options of the forecast window as a model: the window shows it and forwards each click to
// it, so the rules between the show-all boxes and the rhythm boxes live here once.
//
// Rule of the sunny, rainy and critical tabs: the show-all box is ticked exactly when none of the
// four rhythm boxes is. Ticking show-all unticks the four; unticking it while none is ticked
// leaves it ticked; a rhythm box click ticks or unticks show-all to match. The overall list is
// visible with show-all, each rhythm list with its box.
#include "forecast/day_count.h"
#include "forecast/forecast_query.h"

#include <QString>

namespace cyclora::forecast {

class ForecastOptions {
public:
    ForecastOptions() = default; // the defaults

    // Every option back to its default (the "By default" button); the shown tab is the window's.
    void loadDefaults() { *this = ForecastOptions(); }

    const ThresholdTab& sunny() const { return sunny_; }
    const ThresholdTab& rainy() const { return rainy_; }
    const CriticalTab& critical() const { return critical_; }
    StressMode stress() const { return stress_; }
    const QString& dayCountText() const { return dayCountText_; }

    // kind Sunny, Rainy or Critical; Stresses has no boxes and is ignored.
    bool showAll(ForecastKind kind) const;
    bool rhythmUsed(ForecastKind kind, int slot) const;
    SearchMode mode(ForecastKind kind) const;
    void setShowAll(ForecastKind kind, bool ticked);
    void setRhythmUsed(ForecastKind kind, int slot, bool ticked);
    void setMode(ForecastKind kind, SearchMode mode);

    // Sunny or Rainy. An item outside 0..2 selects the first item.
    void setOverallItem(ForecastKind kind, int item);
    void setRhythmItem(ForecastKind kind, int slot, int item);
    bool overallListVisible(ForecastKind kind) const { return showAll(kind); }
    bool rhythmListVisible(ForecastKind kind, int slot) const { return rhythmUsed(kind, slot); }

    void setStress(StressMode mode) { stress_ = mode; }
    void setDayCountText(const QString& text) { dayCountText_ = text; }

    // Corrects the count text as a search does before it starts and returns the count.
    int correctDayCount() { return forecast::correctDayCount(dayCountText_); }

    // The search's view of the options, with the tab shown and the corrected count.
    ForecastQuery query(ForecastKind kind, int wanted) const;

    friend bool operator==(const ForecastOptions&, const ForecastOptions&) = default;

private:
    // The boxes and the OR/AND pair of the sunny, rainy or critical tab; all null for Stresses.
    struct TabBoxes {
        bool* showAll = nullptr;
        std::array<bool, rhythmSlots>* used = nullptr;
        SearchMode* mode = nullptr;
    };
    TabBoxes boxes(ForecastKind kind);
    TabBoxes boxes(ForecastKind kind) const {
        return const_cast<ForecastOptions*>(this)->boxes(kind);
    }
    ThresholdTab* thresholdTab(ForecastKind kind);

    ThresholdTab sunny_;
    ThresholdTab rainy_;
    CriticalTab critical_;
    StressMode stress_ = StressMode::All;
    QString dayCountText_ = defaultDayCountText;
};

} // namespace cyclora::forecast
