#pragma once
// Lines, rectangles and texts placed as the chart's coordinates mean them: a line leaves out its
// end point, a rectangle covers x1..x2-1 and y1..y2-1, a text is placed by its top-left corner.
#include <QString>

class QFontMetrics;
class QPainter;

namespace cyclora::app {

void gdiLine(QPainter& painter, int x1, int y1, int x2, int y2);
void gdiRectangle(QPainter& painter, int x1, int y1, int x2, int y2);
void textOut(QPainter& painter, int x, int y, const QString& text);
// The same with the painter's font metrics at hand, for many texts in a row.
void textOut(QPainter& painter, const QFontMetrics& metrics, int x, int y, const QString& text);

} // namespace cyclora::app
