#pragma once
// Heights of a rhythm's wave over consecutive pixel columns of a chart, exactly as
// trunc(amplitude x sin(u x 2 pi / (columnWidth x period))) gives them, without one sin per column.
#include <span>

namespace cyclora::charts {

// The exact height at u, as the chart defines it.
int waveHeightAt(int amplitude, int columnWidth, int period, int u);

// out[i] = waveHeightAt(amplitude, columnWidth, period, firstU + i), every value identical.
void waveHeights(int amplitude, int columnWidth, int period, int firstU, std::span<int> out);

} // namespace cyclora::charts
