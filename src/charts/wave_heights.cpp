#include "charts/wave_heights.h"

#include "engine/rhythms.h"

#include <cmath>
#include <cstddef>

namespace cyclora::charts {

namespace {

// Fresh sin and cos every so many columns keep the rotation's rounding far below `guard`.
constexpr std::size_t reseedEvery = 64;
// A value this close to a whole number is computed exactly: truncation could go either way.
constexpr double guard = 1e-6;

double argument(int columnWidth, int period, int u) {
    return u * engine::twoPi / (static_cast<double>(columnWidth) * period);
}

} // namespace

int waveHeightAt(int amplitude, int columnWidth, int period, int u) {
    return static_cast<int>(amplitude * std::sin(argument(columnWidth, period, u)));
}

void waveHeights(int amplitude, int columnWidth, int period, int firstU, std::span<int> out) {
    if (columnWidth <= 0 || period <= 0) {
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = waveHeightAt(amplitude, columnWidth, period, firstU + static_cast<int>(i));
        return;
    }
    // Rotating (cos, sin) by one column's angle gives the next column's pair.
    const double step = engine::twoPi / (static_cast<double>(columnWidth) * period);
    const double stepCos = std::cos(step);
    const double stepSin = std::sin(step);
    double s = 0;
    double c = 1;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int u = firstU + static_cast<int>(i);
        if (i % reseedEvery == 0) {
            const double a = argument(columnWidth, period, u);
            s = std::sin(a);
            c = std::cos(a);
        } else {
            const double next = s * stepCos + c * stepSin;
            c = c * stepCos - s * stepSin;
            s = next;
        }
        const double value = amplitude * s;
        if (std::abs(value - std::nearbyint(value)) < guard)
            out[i] = waveHeightAt(amplitude, columnWidth, period, u);
        else
            out[i] = static_cast<int>(value);
    }
}

} // namespace cyclora::charts
