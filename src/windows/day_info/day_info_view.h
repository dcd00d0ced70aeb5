#pragma once
#include "engine/rhythms.h"

#include <optional>

namespace cyclora::dayinfo {

// The family of rhythms the day info window shows; none until the window is first activated.
using DayInfoView = std::optional<engine::RhythmFamily>;

// Clicking the table or the picture moves on: primary, secondary, I-Ching, primary again.
constexpr engine::RhythmFamily nextView(engine::RhythmFamily view) {
    return static_cast<engine::RhythmFamily>((static_cast<int>(view) + 1) %
                                             engine::rhythmFamilyCount);
}

} // namespace cyclora::dayinfo
