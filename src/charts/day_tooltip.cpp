/*
 * Builds the tooltip text for one chart column. It computes the day's record for the birth date
 * and turns it into rows using the days lived. The text is the day heading, then one line per
 * rhythm of the page with its name, its percent and a star when it is critical, joined by
 * newlines.
 */
#include "charts/day_tooltip.h"

#include "charts/chart_painter.h"
#include "charts/chart_table.h"
#include "engine/day_rows.h"
#include "platform/qt_text.h"

namespace cyclora::charts {

QString dayToolTip(engine::RhythmFamily page, engine::Date day, engine::Date birth) {
    using namespace engine;
    const std::span<const Rhythm> rhythms = pageRhythms(page);
    const DayRecord record = computeDayRecord(birth, day, page == engine::RhythmFamily::IChing);
    const RhythmRows rows = rhythmRows(record, daysLived(birth, day));
    QStringList lines;
    lines << dayHeading(day);
    for (const Rhythm rhythm : rhythms) {
        const RhythmRow& row = rows[rhythm];
        lines << platform::toQString(rhythmName(rhythm)) + QLatin1Char(' ') +
                     QString::number(row.percent) + QLatin1Char('%') +
                     (row.critical ? QStringLiteral(" *") : QString());
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace cyclora::charts
