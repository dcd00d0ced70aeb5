#include "platform/gdi_drawing.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace cyclora::platform {

void gdiLine(QPainter& p, int x1, int y1, int x2, int y2) {
    if (x1 == x2 && y1 == y2)
        return;
    const int dx = (x2 > x1) - (x2 < x1);
    const int dy = (y2 > y1) - (y2 < y1);
    p.drawLine(x1, y1, x2 - dx, y2 - dy);
}

namespace {

QRect gdiBox(int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    // A 1-pixel pen outlines the pixels left..right-1, so the box is one smaller.
    return QRect(left, top, std::max(x1, x2) - left - 1, std::max(y1, y2) - top - 1);
}

} // namespace

void gdiRectangle(QPainter& p, int x1, int y1, int x2, int y2) {
    if (std::abs(x2 - x1) < 1 || std::abs(y2 - y1) < 1)
        return;
    p.drawRect(gdiBox(x1, y1, x2, y2));
}

void gdiRoundRect(QPainter& p, int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
    if (std::abs(x2 - x1) < 1 || std::abs(y2 - y1) < 1)
        return;
    p.drawRoundedRect(gdiBox(x1, y1, x2, y2), cornerWidth / 2.0, cornerHeight / 2.0);
}

void textOut(QPainter& p, int x, int y, const QString& text) {
    p.drawText(QPoint(x, y + p.fontMetrics().ascent()), text);
}

} // namespace cyclora::platform
