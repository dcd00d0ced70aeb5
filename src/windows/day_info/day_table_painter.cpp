/*
 * Paints one day's table onto a caller's painter. paintDayTable saves the painter's state and runs
 * a TablePaint, which fills the background and then, by the view, lays out either the cycle table
 * (Primary or I-Ching) or the Secondary table. Each layout gets the day's record and rows from the
 * engine for the birth and shown dates. It places its columns by measuring sample strings in the
 * current font, so the table centres at any width. It then draws the heading, one row per rhythm,
 * the overall row, and a legend or a formula box. Fonts and pens change freely inside, and the
 * outer restore undoes them.
 */
#include "windows/day_info/day_table_painter.h"

#include "appearance/rhythm_pen.h"
#include "artwork/artwork.h"
#include "engine/date_text.h"
#include "engine/day_rows.h"
#include "engine/rhythms.h"
#include "platform/gdi_drawing.h"
#include "platform/qt_text.h"

#include <QPainter>

#include <span>

namespace cyclora::dayinfo {

using namespace engine;
using platform::gdiLine;
using platform::gdiRoundRect;
using platform::textOut;

namespace {

constexpr int topMargin = 4; // y0
constexpr int nameGap = 5;   // g

QString s(const char* text) { return QString::fromUtf8(text); }

// TextHeight("By") x 1.5, cut toward zero.
int lineHeight(const QPainter& p) { return static_cast<int>(p.fontMetrics().height() * 1.5); }
int width(const QPainter& p, const QString& text) {
    return p.fontMetrics().horizontalAdvance(text);
}

// Centres text between x positions a and b; wider text gets a negative offset and spills evenly
// past both ends. E.g. a = 0, b = 200, width 60 gives x = 70.
void centred(QPainter& p, int a, int b, int y, const QString& text) {
    textOut(p, a + (b - a - width(p, text)) / 2, y, text);
}
void rightAligned(QPainter& p, int x, int y, const QString& text) {
    textOut(p, x - width(p, text), y, text);
}

// One table being painted: the painter with its fonts and icons.
class TablePaint {
public:
    // Holds references to the painter and the input, so it must not outlive them; paintDayTable
    // builds and runs it within one expression.
    TablePaint(QPainter& p, QSize size, const DayTableInput& in) : p_(p), size_(size), in_(in) {}

    void run() {
        // The scheme's colour goes down first, so it shows wherever the picture is null or
        // transparent.
        p_.fillRect(QRect(QPoint(0, 0), size_), colours_.background);
        if (!in_.background.isNull())
            p_.drawPixmap(QRect(QPoint(0, 0), size_), in_.background);
        // Text is drawn without an opaque background box, so the picture shows through behind it.
        p_.setBackgroundMode(Qt::TransparentMode);
        p_.setFont(in_.boldFont);
        p_.setPen(colours_.text);
        p_.setBrush(Qt::NoBrush);
        // Measured in the bold font set just above; every row step and gap of both layouts derives
        // from it, while the legend measures its own.
        L_ = lineHeight(p_);
        // Computed once per paint and handed to rhythmRows by both layouts.
        lived_ = daysLived(in_.birthDate, in_.shownDate);
        if (!in_.view)
            return; // nothing but the background before the first activation
        switch (*in_.view) {
        case engine::RhythmFamily::Primary:
            cycleView(primaryRhythms, "Primary rhythms on ", true);
            break;
        case engine::RhythmFamily::IChing:
            cycleView(iChingRhythms, "I-Ching rhythms on ", false);
            break;
        case engine::RhythmFamily::Secondary: secondaryTable(); break;
        }
    }

private:
    int W() const { return size_.width(); }

    // Icons are 16 by 16 with their top-left at (x, y). A missing list or an index outside it
    // leaves the cell blank instead of failing.
    void icon(int index, int x, int y) {
        if (in_.smallWeather && index >= 0 && index < in_.smallWeather->size())
            (*in_.smallWeather)[index].paint(&p_, QRect(x, y, 16, 16));
    }
    // Any tide other than Rising is drawn with the down arrow.
    int tideImage(Tide tide) const {
        return tide == Tide::Rising ? artwork::SwArrowUp : artwork::SwArrowDown;
    }
    int weatherImage(int percent) const { return static_cast<int>(weatherOf(percent)); }

    // Without chart attributes, names take the plain text colour.
    QColor colourOf(Rhythm rhythm) const {
        if (!in_.attributes)
            return colours_.text;
        return appearance::rhythmNameColour((*in_.attributes)[rhythm], in_.scheme);
    }

    // Red stars in the regular font enlarged by 6 points, right-aligned at x.
    void criticalMarks(int count, int x, int y) {
        // A font sized in pixels reports a point size of -1, so it grows by 8 pixels instead of 6
        // points.
        QFont big = in_.regularFont;
        if (big.pointSizeF() > 0)
            big.setPointSizeF(big.pointSizeF() + 6);
        else
            big.setPixelSize(big.pixelSize() + 8);
        // Only the font is saved and restored; the pen goes back to the text colour whatever it
        // was before.
        const QFont before = p_.font();
        p_.setFont(big);
        p_.setPen(colours_.criticalMark);
        rightAligned(p_, x, y, QString(count, QLatin1Char('*')));
        p_.setPen(colours_.text);
        p_.setFont(before);
    }

    // Two centred lines come first: the title with the long date at topMargin, and the person one
    // line lower. Then a rule is drawn 3 pixels under the column-header row, from xName to xEnd.
    void heading(const char* title, int xName, int yh, int xEnd) {
        const QString date = platform::toQString(formatDateLong(in_.shownDate));
        centred(p_, 0, W(), topMargin, s(title) + date);
        centred(p_, 0, W(), topMargin + L_, s("for ") + in_.personName);
        gdiLine(p_, xName, yh + L_ + 3, xEnd, yh + L_ + 3);
    }

    void name(Rhythm rhythm, int xName, int y) {
        p_.setPen(colourOf(rhythm));
        rightAligned(p_, xName - nameGap, y, platform::toQString(rhythmName(rhythm)));
        p_.setPen(colours_.text);
    }

    // The percent text is centred in the space past the 16-pixel icon, from xValue + 25 to xEnd.
    void percentCell(int percent, int xValue, int xEnd, int y) {
        icon(weatherImage(percent), xValue, y);
        centred(p_, xValue + 25, xEnd, y, QString::number(percent) + QLatin1Char('%'));
    }

    // The closing line and the overall row; returns the row's y.
    int overallRow(int lastRowY, int xName, int xTide, int xValue, int xEnd, int percent,
                   int marks) {
        const int yl = lastRowY + static_cast<int>(L_ * 1.25);
        gdiLine(p_, xName, yl, xEnd, yl);
        const int yo = yl + static_cast<int>(L_ * 0.5);
        rightAligned(p_, xName - nameGap, yo, s("Overall"));
        if (marks > 0)
            criticalMarks(marks, xTide + 30, yo - 2);
        percentCell(percent, xValue, xEnd, yo);
        return yo;
    }

    // Primary and I-Ching views: day of cycle, tide and value per rhythm.
    void cycleView(std::span<const Rhythm> rhythms, const char* title, bool primary) {
        const bool withMarks = primary; // the I-Ching rhythms have no critical days
        // The same call serves both views; its last flag is set only for the I-Ching view.
        const DayRecord record = computeDayRecord(in_.birthDate, in_.shownDate, !primary);
        const RhythmRows rows = rhythmRows(record, lived_);

        // The sample row is centred in W(), and xName falls where its first word ends. E.g. W =
        // 600, sample 300, name 90 gives xName = 150 + 90 = 240.
        const int sample = width(p_, s("Intellectual 33/33 AAA AAAAA 100"));
        const int xName = (W() - sample) / 2 + width(p_, s("Intellectual"));
        const int xTide = xName + width(p_, s(" 33/33  "));
        const int xValue = xName + width(p_, s(" Day of cycle  "));
        const int xEnd = xValue + width(p_, s(" Value   "));
        // Three lines down: the two heading lines, then one more before the column headers.
        const int yh = topMargin + 3 * L_;
        centred(p_, xName, xValue, yh, s("Day of cycle"));
        centred(p_, xValue, xEnd, yh, s("Value"));
        heading(title, xName, yh, xEnd);

        // The first row sits half a line below the rule.
        int y = (yh + L_ + 3) + static_cast<int>(L_ * 0.5);
        // With no rhythms, lastY stays at the first row's y, so the overall row still has a place.
        int lastY = y;
        for (const Rhythm rhythm : rhythms) {
            const RhythmRow& row = rows[rhythm];
            name(rhythm, xName, y);
            centred(p_, xName, xTide, y, QString::fromStdString(row.cycleText()));
            icon(tideImage(row.tide()), xTide, y);
            if (withMarks && row.critical)
                criticalMarks(1, xTide + 30, y - 2);
            percentCell(row.percent, xValue, xEnd, y);
            lastY = y;
            y += L_;
        }
        // Primary takes the record's own overall and critical count; I-Ching derives its overall
        // separately and shows no marks.
        const int overall = withMarks ? record.overall : iChingOverall(record);
        const int yo = overallRow(lastY, xName, xTide, xValue, xEnd, overall,
                                  withMarks ? record.criticalCount : 0);
        legend(yo + static_cast<int>(L_ * 2.5), withMarks);
    }

    void secondaryTable() {
        const DayRecord record = computeDayRecord(in_.birthDate, in_.shownDate, false);
        const RhythmRows rows = rhythmRows(record, lived_);

        const int sample = width(p_, s("Mastery AAAA AAAAA"));
        const int xName = (W() - sample) / 2 + width(p_, s("Mastery"));
        // The value column sits a fixed 40 pixels right of xName, not a measured gap.
        const int xValue = xName + 40;
        const int xEnd = xValue + width(p_, s(" Value   "));
        const int yh = topMargin + 3 * L_;
        centred(p_, xValue, xEnd, yh, s("Value"));
        heading("Secondary rhythms on ", xName, yh, xEnd);

        int y = (yh + L_ + 3) + static_cast<int>(L_ * 0.5);
        int lastY = y;
        for (const Rhythm rhythm : secondaryRhythms) {
            name(rhythm, xName, y);
            percentCell(rows[rhythm].percent, xValue, xEnd, y);
            lastY = y;
            y += L_;
        }
        // No day of cycle here, so the marks' column is not used.
        const int yo = overallRow(lastY, xName, xName, xValue, xEnd, record.overall, 0);
        formulaBox(yo + static_cast<int>(L_ * 2.5));
    }

    // Switches to the regular font for the rest of the paint. The box is 20 pixels wider than the
    // first line on each side. Its lines step by L_, the bold line height, and it ends 1.1 lines
    // below the last one.
    void formulaBox(int yb) {
        p_.setFont(in_.regularFont);
        const QString lines[] = {s("Wisdom = Emotional + Intellectual"),
                                 s("Mastery = Intellectual + Physical"),
                                 s("Passion = Physical + Emotional")};
        const int bw = width(p_, lines[0]) + 40;
        const int bx = (W() - bw) / 2;
        int y = yb + static_cast<int>(L_ * 0.4);
        int lastY = y;
        for (const QString& line : lines) {
            textOut(p_, bx + 20, y, line);
            lastY = y;
            y += L_;
        }
        gdiRoundRect(p_, bx, yb, bx + bw, lastY + static_cast<int>(L_ * 1.1), 20, 20);
    }

    // Uses the regular font with its own line height Lr. Icons sit at bx + 15 and texts at bx +
    // 40, and the star is right-aligned at bx + 25. The third entry appears only when critical
    // days exist in the view.
    void legend(int yb, bool withCritical) {
        p_.setFont(in_.regularFont);
        const int Lr = lineHeight(p_);
        const int bw = width(p_, s(" - critical day")) + 60;
        const int bx = (W() - bw) / 2;
        int y = yb + static_cast<int>(Lr * 0.4);
        icon(artwork::SwArrowUp, bx + 15, y);
        textOut(p_, bx + 40, y, s(" - rising tide"));
        y += Lr;
        icon(artwork::SwArrowDown, bx + 15, y);
        textOut(p_, bx + 40, y - 1, s(" - falling tide"));
        if (withCritical) {
            y += Lr;
            criticalMarks(1, bx + 25, y - 2);
            textOut(p_, bx + 40, y, s(" - critical day"));
        }
        gdiRoundRect(p_, bx, yb, bx + bw, y + static_cast<int>(Lr * 1.1), 20, 20);
    }

    QPainter& p_;
    QSize size_;
    const DayTableInput& in_;
    // Initialised from in_, so in_ must stay declared before this member.
    const appearance::ChartColours& colours_ = appearance::chartColours(in_.scheme);
    int L_ = 0;
    std::int32_t lived_ = 0;
};

} // namespace

// save and restore leave the caller's painter state as it was, whatever the table changed.
void paintDayTable(QPainter& painter, QSize size, const DayTableInput& input) {
    painter.save();
    TablePaint(painter, size, input).run();
    painter.restore();
}

} // namespace cyclora::dayinfo
