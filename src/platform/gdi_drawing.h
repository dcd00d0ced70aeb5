#pragma once
// Drawing on a QPainter with the placement rules of the desktop the program was made for: a line
// leaves out its end point, a rectangle covers x1..x2-1, and text is placed by its top-left
// corner. The charts and the day info table share these, so both place pixels alike.
#include <QString>

class QPainter;

namespace cyclora::platform {

void gdiLine(QPainter& painter, int x1, int y1, int x2, int y2);
// Filled with the brush and outlined with the pen.
void gdiRectangle(QPainter& painter, int x1, int y1, int x2, int y2);
// Rounded corners of an ellipse of cornerWidth x cornerHeight.
void gdiRoundRect(QPainter& painter, int x1, int y1, int x2, int y2, int cornerWidth,
                  int cornerHeight);
// Text whose top-left corner is (x, y), in the painter's font.
void textOut(QPainter& painter, int x, int y, const QString& text);

} // namespace cyclora::platform
