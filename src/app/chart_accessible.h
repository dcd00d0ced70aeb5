#pragma once
// A chart surface as a screen reader meets it: a table with a row per rhythm the page draws and a
// column per day shown, the column headers the days. The cell of the calculation date in the
// chosen rhythm's row is the current one; it takes the focus with the surface.
class QAccessibleInterface;
class QObject;
class QString;

namespace cyclora::app {

class ChartSurface;

// Tells Qt to build the chart surfaces' interfaces with the factory below (once per program).
void installChartAccessibility();

// The current cell of a surface, or null when the surface has no rows.
QAccessibleInterface* currentChartCell(ChartSurface& surface);

// The chart's values moved (another date or person): the cells are made anew and the current one
// is announced.
void announceChartDay(ChartSurface& surface);

} // namespace cyclora::app
