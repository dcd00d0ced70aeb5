#pragma once
// A chart page read as a table, for screen readers: a row per rhythm the page draws, a column per
// day shown, each cell saying what the tooltip over that day says for the rhythm.
#include "engine/date.h"
#include "engine/rhythms.h"

#include <QString>
#include <QStringList>

namespace cyclora::charts {

// "Sa 07 Mar 1970": the heading of a day's column and the first line of its tooltip.
QString dayHeading(engine::Date day);

// One day column: its heading and one cell per rhythm of the page, in pageRhythms order, e.g.
// "Physical, Sa 07 Mar 1970: 57%, rising, critical day" ("rising" or "falling" only for the
// rhythms with a cycle of their own, "critical day" only when it is one).
struct ChartTableColumn {
    QString heading;
    QStringList cells;
};
ChartTableColumn chartTableColumn(engine::RhythmFamily page, engine::Date day, engine::Date birth);

} // namespace cyclora::charts
