/*
 * Builds an engine::DayRecord from four rhythm values and a list of rhythms marked critical, so
 * tests can give a day exactly without computing one.
 */
#pragma once
// Day records built by hand, for the rules that read them (descriptions, matching, tables).
#include "engine/rhythms.h"

#include <initializer_list>

namespace cyclora::testing {

inline engine::DayRecord dayRecord(int physical, int emotional, int intellectual, int intuitive,
                                   std::initializer_list<engine::Rhythm> critical = {}) {
    engine::DayRecord r;
    r.physical = physical;
    r.emotional = emotional;
    r.intellectual = intellectual;
    r.intuitive = intuitive;
    // Each listed rhythm sets only its own flag; the other flags keep DayRecord's defaults.
    for (engine::Rhythm rhythm : critical) {
        switch (rhythm) {
        case engine::Physical: r.physicalCritical = true; break;
        case engine::Emotional: r.emotionalCritical = true; break;
        case engine::Intellectual: r.intellectualCritical = true; break;
        case engine::Intuitive: r.intuitiveCritical = true; break;
        default: break;
        }
    }
    // The count is taken from the list as given, so {Physical, Intuitive} gives 2.
    r.criticalCount = static_cast<int>(critical.size());
    return r;
}

} // namespace cyclora::testing
