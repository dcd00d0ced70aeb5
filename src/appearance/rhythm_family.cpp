/*
 * Maps the three rhythm families to their ranges of rhythm indexes and draws a family's example
 * curves. firstRhythm and rhythmCountOf give the range drawExample walks, and familyOf is their
 * inverse; for example Secondary starts at 4 with 3 rhythms, covering 4 to 6, and familyOf(5)
 * gives Secondary back.
 */
#include "appearance/rhythm_family.h"

#include "appearance/rhythm_pen.h"

#include <QPainter>
#include <QPolygon>
#include <QSize>

#include <cmath>

namespace cyclora::appearance {

int firstRhythm(RhythmFamily family) {
    switch (family) {
    case RhythmFamily::Primary: return 0;
    case RhythmFamily::Secondary: return 4;
    case RhythmFamily::IChing: break;
    }
    return 7;
}

int rhythmCountOf(RhythmFamily family) { return family == RhythmFamily::Primary ? 4 : 3; }

// There is no range check: negative indexes count as Primary and 10 or more as I-Ching.
RhythmFamily familyOf(int rhythm) {
    if (rhythm < 4)
        return RhythmFamily::Primary;
    return rhythm < 7 ? RhythmFamily::Secondary : RhythmFamily::IChing;
}

void drawExample(QPainter& p, const QSize& size, RhythmFamily family,
                 const ChartAttributes& attributes, ColourScheme scheme) {
    // Quarter-period shifts in the order 0, half, quarter, three quarters; non-primary families
    // use only the first three.
    static constexpr int phases[] = {0, 2, 1, 3};
    const int w = size.width();
    const int mid = size.height() / 2;
    int amp = static_cast<int>(mid * 0.9);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const ChartColours& colours = chartColours(scheme);
    p.fillRect(QRect(QPoint(0, 0), size), colours.background);
    p.setPen(QPen(colours.grid, 1));
    p.drawLine(0, mid, w - 1, mid);

    for (int k = 0; k < rhythmCountOf(family); ++k) {
        const int rhythm = firstRhythm(family) + k;
        p.setPen(rhythmPen(attributes[static_cast<std::size_t>(rhythm)], scheme));
        // The amplitude shrinks cumulatively: with a height of 60, mid is 30 and amp 27, then 15
        // for the third curve and 8 for the fourth.
        if (k >= 2)
            amp = amp * 10 / 17;
        QPolygon points;
        points.reserve(w + 1);
        for (int x = 0; x <= w; ++x) {
            const double wave = std::sin(engine::twoPi * (x + 30 * phases[k]) / 120.0);
            points.append(QPoint(x, mid - static_cast<int>(amp * wave)));
        }
        p.drawPolyline(points);
    }
    // Puts back the caller's pen and render hints.
    p.restore();
}

} // namespace cyclora::appearance
