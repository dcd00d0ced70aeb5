/*
 * Paints one chart page in layers: the frame and calendar rows, then optional day bars on the
 * primary page, then one curve per rhythm of the page, then the legend, the HIGH and LOW pictures
 * and the days-lived count. paintChartPage puts the calculation date in column 16, so the first
 * column is 16 days earlier, and it saves and restores the painter around everything. Each step
 * sets the pen, brush and background it needs before it draws. Curve heights come from the day
 * count at the first column, and drawCurve thins a solid curve's points before drawing them.
 */
#include "charts/chart_painter.h"

#include "charts/wave_heights.h"

#include "appearance/colour_blind_safe.h"
#include "appearance/rhythm_pen.h"
#include "engine/date_text.h"
#include "engine/rhythms.h"
#include "platform/gdi_drawing.h"
#include "platform/qt_text.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <array>
#include <vector>

namespace cyclora::charts {

using namespace engine;
using platform::gdiLine;
using platform::gdiRectangle;
using platform::textOut;

namespace {

using appearance::ChartColours;

QString text(std::string_view s) { return platform::toQString(s); }

// The month is 1..12, so it is shifted to index the 0-based monthNames table.
QString monthLabel(const std::chrono::year_month_day& ymd) {
    return text(monthNames[static_cast<unsigned>(ymd.month()) - 1]) + QStringLiteral(", ") +
           QString::number(static_cast<int>(ymd.year()));
}

void paintFrame(QPainter& p, const ChartGeometry& g, Date start, const ChartColours& colours) {
    const int top = g.topLineY();
    const int bottom = g.bottomLineY();
    // On an unscaled raster painter the background and the column lines go strip by strip, so
    // that a strip's pieces of the lines are drawn while its rows are still in the cache: lines
    // drawn down the whole surface after it meet each of their rows cold.
    const bool inStrips = p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster &&
                          p.transform().type() <= QTransform::TxTranslate;
    // When not in strips, one strip covers the whole surface and the loop runs once.
    const int strip = inStrips ? 128 : g.surfaceHeight;
    p.setPen(QPen(colours.grid, 1));
    for (int y = 0; y < g.surfaceHeight; y += strip) {
        const int end = std::min(y + strip, g.surfaceHeight);
        p.fillRect(QRect(0, y, g.surfaceWidth, end - y), colours.background);
        // The lines run up from the bottom line to just below the top line.
        const int from = std::max(y, top + 1);
        const int to = std::min(end - 1, bottom);
        // Counting to chartColumns inclusive gives 33 lines, which bound the 32 columns.
        if (from <= to)
            for (int k = 0; k <= chartColumns; ++k)
                gdiLine(p, g.columnLeft(k), to, g.columnLeft(k), from - 1);
    }
    gdiLine(p, g.chartLeft, top, g.chartRight, top);
    gdiLine(p, g.chartLeft, bottom, g.chartRight, bottom);

    p.setPen(QPen(colours.todayFrame, 1));
    p.setBrush(colours.todayColumn);
    // The today rectangle over column 16 is drawn after the grid, so its frame and fill lie over
    // the grid lines.
    gdiRectangle(p, g.columnLeft(calculationColumn), top, g.columnLeft(calculationColumn + 1) + 1,
                 bottom);

    p.setPen(QPen(colours.grid, 1));
    // The zero line is drawn after the today rectangle so that it crosses it.
    gdiLine(p, g.chartLeft, g.midY, g.chartRight, g.midY);

    // Texts of the calendar rows stand on an opaque background of the brush colour.
    p.setPen(colours.text);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(colours.background);
    const QFontMetrics fm = p.fontMetrics();

    const auto startYmd = splitDate(start);
    // When the start date cannot be split into year, month and day, no first month label is drawn.
    if (startYmd)
        textOut(p, fm, g.chartLeft + g.columnWidth / 2, g.monthLabelY(), monthLabel(*startYmd));

    // The calendar row's texts, laid out and measured once for all paints.
    platform::KeptTexts kept(p);
    std::array<QString, 7> weekdays;
    std::array<int, 7> weekdayWidths{};
    for (std::size_t i = 0; i < weekdays.size(); ++i) {
        weekdays[i] = text(weekdayAbbreviations[i]);
        weekdayWidths[i] = kept.width(weekdays[i]);
    }

    const int startWeekday = dayOfWeek(start); // 1 = Sunday
    for (int k = 0; k < chartColumns; ++k) {
        const auto ymd = splitDate(start + k);
        if (!ymd)
            continue;
        // Example: a start on a Wednesday (dayOfWeek 4) with k = 4 gives (3 + 4) % 7 = 0, a
        // Sunday.
        const int weekday = (startWeekday - 1 + k) % 7; // 0 = Sunday
        p.setPen(weekday == 0 ? colours.sunday : colours.text);
        // The texts in the calculation column get that column's fill as their opaque background,
        // so no box stands out there.
        p.setBackground(k == calculationColumn ? colours.todayColumn : colours.background);
        const QString day = QString::number(static_cast<unsigned>(ymd->day()));
        const auto w = static_cast<std::size_t>(weekday);
        const int left = g.columnLeft(k);
        kept.textOut(left + (g.columnWidth - kept.width(day)) / 2, g.dayNumberY, day);
        kept.textOut(left + (g.columnWidth - weekdayWidths[w]) / 2, g.weekdayRowY(), weekdays[w]);
        // The pen and background are reset so that a month label after this day is drawn in the
        // plain colours.
        p.setPen(colours.text);
        p.setBackground(colours.background);

        const auto next = splitDate(start + k + 1);
        // When the next day is the 1st, its month label goes over that day's column if it is
        // column 18 or later, and otherwise over the calculation column. When the 1st would fall
        // at column 32, past the last column, x lands beyond chartRight and the label is skipped.
        if (next && static_cast<unsigned>(next->day()) == 1) {
            const int j = k + 1;
            const int x =
                (j >= 18 ? g.columnLeft(j) : g.columnLeft(calculationColumn)) + g.columnWidth / 2;
            if (x < g.chartRight)
                textOut(p, fm, x, g.monthLabelY(), monthLabel(*next));
        }
    }
    // Background mode goes back to transparent so that later text is drawn without a box.
    p.setBackgroundMode(Qt::TransparentMode);
}

// Example: overall 80 gives bars[0], 30 gives bars[2], and 10 gives bars[3].
QColor barColour(int overall, const ChartColours& colours) {
    if (overall >= 75)
        return colours.bars[0];
    if (overall >= 50)
        return colours.bars[1];
    if (overall >= 25)
        return colours.bars[2];
    return colours.bars[3];
}

// `hatched`: bad days (below the zero line) carry a hatch over their colour.
void paintDayBars(QPainter& p, const ChartGeometry& g, Date start, Date birth,
                  const ChartImages& images, const ChartColours& colours, bool hatched) {
    // A bar grows up from midY when overall is above 50 and down when it is below. Example:
    // amplitude 100 gives barScale 70, and overall 75 gives l = (1.5 - 1) * 70 = 35 pixels up.
    // Overall 0 gives 70 pixels down.
    const int barScale = static_cast<int>(g.amplitude * 0.7);
    for (int k = 0; k < chartColumns; ++k) {
        const DayRecord rec = computeDayRecord(birth, start + k, false);
        const int left = g.columnLeft(k);
        const int l = static_cast<int>((rec.overall * 0.02 - 1) * barScale);
        p.setPen(QPen(colours.barOutline, 1));
        p.setBrush(barColour(rec.overall, colours));
        gdiRectangle(p, left, g.midY, left + g.columnWidth + 1, g.midY - l);
        // For a very short bar the inner rectangle is invalid, and it gets no hatch.
        const QRect inside(QPoint(left + 1, g.midY + 1),
                           QPoint(left + g.columnWidth - 1, g.midY - l - 2));
        if (hatched && rec.overall < 50 && inside.isValid())
            p.fillRect(inside, QBrush(colours.background, Qt::BDiagPattern));
        // The count of critical rhythms, less the intuitive one, selects the picture with that
        // many diamonds.
        const int n = rec.criticalCount - (rec.intuitiveCritical ? 1 : 0);
        if (n > 0)
            p.drawPixmap(left + 1 + (g.columnWidth - 16) / 2,
                         g.margin + (g.dayNumberY - g.margin) / 2 - 1, images.diamonds[n - 1]);
    }
}

void paintLegend(QPainter& p, const ChartGeometry& g, const appearance::ChartAttributes& attributes,
                 std::span<const Rhythm> rhythms, appearance::ColourScheme scheme) {
    const QFontMetrics fm = p.fontMetrics();
    // y0 is the middle of the text row, where each rhythm's sample line is drawn.
    const int y0 = g.textHeight / 2 + g.legendY;
    int sum = 0;
    for (Rhythm rhythm : rhythms) {
        const QString name = text(rhythmName(rhythm));
        p.setPen(appearance::rhythmNameColour(attributes[rhythm], scheme));
        textOut(p, fm, g.legendX + sum, g.legendY, name);
        p.setPen(appearance::rhythmPen(attributes[rhythm], scheme));
        // Each entry is its name, then a 40-pixel sample line starting 7 pixels after the name.
        // The next name starts 60 pixels after the end of this one. Example: a 50-pixel name at 0
        // gives a line from 57 to 97, and the next name starts at 110.
        sum += fm.horizontalAdvance(name);
        gdiLine(p, g.legendX + sum + 7, y0, g.legendX + sum + 47, y0);
        sum += 60;
    }
}

void paintHighLow(QPainter& p, const ChartGeometry& g, const ChartImages& images) {
    // Both pictures sit in column 0: HIGH in the upper half of the band and LOW below the zero
    // line.
    const int x = g.chartLeft + 1 + (g.columnWidth - 17) / 2;
    p.drawPixmap(x, g.dayNumberY + (g.halfBand - 80) / 2, images.high);
    p.drawPixmap(x, g.midY + (g.halfBand - 80) / 2, images.low);
}

void paintDaysLived(QPainter& p, const ChartGeometry& g, std::int32_t lived,
                    const ChartColours& colours) {
    const QString s = QStringLiteral("Days lived: ") + QString::number(lived);
    p.setPen(colours.text);
    // The count is right-aligned 5 pixels inside chartRight, on the legend row.
    textOut(p, g.chartRight - p.fontMetrics().horizontalAdvance(s) - 5, g.legendY, s);
}

} // namespace

QPolygon curvePoints(const ChartGeometry& g, std::int32_t startLived, engine::Rhythm rhythm) {
    const RhythmInfo& info = rhythmTable[rhythm];
    // One point per pixel column between chartLeft and chartRight. An empty chart gives no points.
    const int count = g.chartRight - g.chartLeft;
    if (count <= 0)
        return {};
    const auto n = static_cast<std::size_t>(count);
    auto heightsOf = [&](int period, std::vector<int>& heights) {
        heights.resize(n);
        // The remainder sets each wave's phase at the first column. Example: period 23 and
        // startLived 100 give r = 8, so the wave starts 8 days into its cycle, which is 8 columns'
        // worth of pixels.
        const int r = startLived % period; // keeps the sign of the day count
        waveHeights(g.amplitude, g.columnWidth, period, 1 + r * g.columnWidth, heights);
    };
    std::vector<int> h1;
    std::vector<int> h2;
    QPolygon points(count);
    if (info.family == RhythmFamily::Secondary) {
        heightsOf(rhythmTable[info.formedFrom[0]].period, h1);
        heightsOf(rhythmTable[info.formedFrom[1]].period, h2);
        // A secondary curve averages its two primary waves with integer division.
        for (std::size_t i = 0; i < n; ++i)
            points[static_cast<int>(i)] =
                QPoint(g.chartLeft + 1 + static_cast<int>(i), g.midY - (h1[i] + h2[i]) / 2);
    } else {
        heightsOf(info.period, h1);
        for (std::size_t i = 0; i < n; ++i)
            points[static_cast<int>(i)] =
                QPoint(g.chartLeft + 1 + static_cast<int>(i), g.midY - h1[i]);
    }
    return points;
}

void drawCurve(QPainter& painter, const QPolygon& points) {
    // A dashed or dotted pen, or a curve of fewer than 3 points, is drawn exactly as given.
    if (painter.pen().style() != Qt::SolidLine || points.size() < 3) {
        painter.drawPolyline(points);
        return;
    }
    QPolygon joined(points.size());
    const QPoint* in = points.constData();
    QPoint* out = joined.data();
    qsizetype count = 0;
    out[count++] = in[0];
    // Only the points where the step changes are kept, and both end points are always kept.
    // Example: (0,5), (1,5), (2,5), (3,6) keeps (0,5), (2,5) and (3,6).
    for (qsizetype i = 1; i + 1 < points.size(); ++i) {
        if (in[i] - in[i - 1] != in[i + 1] - in[i])
            out[count++] = in[i];
    }
    out[count++] = in[points.size() - 1];
    painter.drawPolyline(out, static_cast<int>(count));
}

std::span<const engine::Rhythm> pageRhythms(RhythmFamily page) {
    switch (page) {
    case RhythmFamily::Primary: return primaryRhythms;
    case RhythmFamily::Secondary: return secondaryRhythms;
    // The I Ching page falls through to iChingRhythms.
    case RhythmFamily::IChing: break;
    }
    return iChingRhythms;
}

void paintChartPage(QPainter& p, RhythmFamily page, const ChartGeometry& g, const ChartInput& input,
                    const ChartImages& images, const QFont& font) {
    p.save();
    p.setFont(font);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Starting 16 days before the calculation date puts that date in calculationColumn.
    const Date start = input.calculationDate - calculationColumn;
    // The day count at the first column drives the curves' phase. The days-lived text uses the
    // calculation date instead.
    const std::int32_t startLived = daysLived(input.birthDate, start);

    const ChartColours& colours = appearance::chartColours(input.scheme);
    paintFrame(p, g, start, colours);
    if (page == RhythmFamily::Primary && input.dayBars)
        paintDayBars(p, g, start, input.birthDate, images, colours,
                     appearance::usesColourBlindSafeColours(*input.attributes));
    // The curves are drawn without fill.
    p.setBrush(Qt::NoBrush);

    const std::span<const Rhythm> rhythms = pageRhythms(page);
    for (Rhythm rhythm : rhythms) {
        p.setPen(appearance::rhythmPen((*input.attributes)[rhythm], input.scheme));
        drawCurve(p, curvePoints(g, startLived, rhythm));
    }
    paintLegend(p, g, *input.attributes, rhythms, input.scheme);
    paintHighLow(p, g, images);
    paintDaysLived(p, g, daysLived(input.birthDate, input.calculationDate), colours);
    p.restore();
}

} // namespace cyclora::charts
