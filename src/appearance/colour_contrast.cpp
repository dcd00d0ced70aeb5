/*
 * Computes relative luminance and the contrast ratio between two colours, following the WCAG
 * formulas. It also moves a colour toward white or black until its contrast with a background
 * reaches a given minimum.
 */
#include "appearance/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace cyclora::appearance {

namespace {

// Converts a 0..255 sRGB channel to linear light. For example, 0 gives 0 and 255 gives 1.0.
double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Blends each channel separately and rounds it. For example, a channel at t 0.5 from 0 to 255
// gives 127.5, which lround makes 128.
QColor mixed(const QColor& from, const QColor& to, double t) {
    auto channel = [t](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * t));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

double relativeLuminance(const QColor& colour) {
    const QColor c = colour.toRgb();
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The result runs from 1 for equal luminance to 21 for black against white, since (1 + 0.05) /
    // (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor liftToContrast(const QColor& colour, const QColor& background, double minimum) {
    const QColor start = colour.toRgb();
    if (contrastRatio(start, background) >= minimum)
        return start;
    // Toward the end that lies farther from the background in luminance.
    const bool darkBackground = relativeLuminance(background) < 0.18;
    // A background with luminance below 0.18 moves the colour toward white; any other background
    // moves it toward black.
    const QColor end = darkBackground ? QColor(Qt::white) : QColor(Qt::black);
    // Tries 63 blends in steps of 1/64, nearest to the start first, and returns the first that
    // reaches the minimum. If none does, the pure end colour is returned, even when it also falls
    // short.
    constexpr int steps = 64;
    for (int i = 1; i < steps; ++i) {
        const QColor candidate = mixed(start, end, static_cast<double>(i) / steps);
        if (contrastRatio(candidate, background) >= minimum)
            return candidate;
    }
    return end;
}

} // namespace cyclora::appearance
