#pragma once
// The tooltip over a chart column: the day and the values of the page's rhythms, from the same
// rows as the day info window and cyclora-cli day.
#include "engine/date.h"
#include "engine/rhythms.h"

#include <QString>

namespace cyclora::charts {

// "Sa 12 Dec 2026" and then one line per rhythm of the page, e.g. "Physical 57% *" (the star
// when the rhythm is critical that day).
QString dayToolTip(engine::RhythmFamily page, engine::Date day, engine::Date birth);

} // namespace cyclora::charts
