/*
 * Builds a screen reader's text for one day of a chart page. It computes the day's record, with I
 * Ching values only on that page, and turns the record into per-rhythm rows using the day count.
 * It then writes one cell per rhythm of the page from its percent, its tide when it has a cycle,
 * and its critical flag.
 */
#include "charts/chart_table.h"

#include "charts/chart_painter.h"
#include "engine/date_text.h"
#include "engine/day_rows.h"
#include "platform/qt_text.h"

namespace cyclora::charts {

QString dayHeading(engine::Date day) {
    using namespace engine;
    // dayOfWeek counts 1 as Sunday, so the abbreviation index is one less.
    return platform::toQString(weekdayAbbreviations[dayOfWeek(day) - 1]) + QLatin1Char(' ') +
           platform::toQString(formatDateLong(day));
}

ChartTableColumn chartTableColumn(engine::RhythmFamily page, engine::Date day, engine::Date birth) {
    using namespace engine;
    const DayRecord record = computeDayRecord(birth, day, page == RhythmFamily::IChing);
    const RhythmRows rows = rhythmRows(record, daysLived(birth, day));
    ChartTableColumn column{dayHeading(day), {}};
    for (const Rhythm rhythm : pageRhythms(page)) {
        const RhythmRow& row = rows[rhythm];
        QString cell = platform::toQString(rhythmName(rhythm)) + QStringLiteral(", ") +
                       column.heading + QStringLiteral(": ") + QString::number(row.percent) +
                       QLatin1Char('%');
        // Only a rhythm with a cycle of its own gets "rising" or "falling", in lower case.
        if (row.hasCycle())
            cell += QStringLiteral(", ") + platform::toQString(tideName(row.tide())).toLower();
        if (row.critical)
            cell += QStringLiteral(", critical day");
        column.cells << cell;
    }
    return column;
}

} // namespace cyclora::charts
