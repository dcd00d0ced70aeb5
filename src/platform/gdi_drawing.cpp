#include "platform/gdi_drawing.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace cyclora::platform {

namespace {

// A straight, opaque, solid line one pixel wide on an unscaled painter covers exactly the pixels
// of a filled rectangle one pixel wide; filling is many times faster than stroking.
bool fillsLikeALine(const QPainter& p) {
    const QPen& pen = p.pen();
    // A flat cap leaves out the last pixel of a stroked line.
    return pen.style() == Qt::SolidLine && pen.capStyle() != Qt::FlatCap && pen.widthF() <= 1 &&
           pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 255 &&
           p.transform().type() <= QTransform::TxTranslate &&
           !p.testRenderHint(QPainter::Antialiasing) &&
           p.compositionMode() == QPainter::CompositionMode_SourceOver;
}

} // namespace

void gdiLine(QPainter& p, int x1, int y1, int x2, int y2) {
    if (x1 == x2 && y1 == y2)
        return;
    const int dx = (x2 > x1) - (x2 < x1);
    const int dy = (y2 > y1) - (y2 < y1);
    const int xEnd = x2 - dx;
    const int yEnd = y2 - dy;
    if ((x1 == x2 || y1 == y2) && fillsLikeALine(p)) {
        p.fillRect(QRect(QPoint(std::min(x1, xEnd), std::min(y1, yEnd)),
                         QPoint(std::max(x1, xEnd), std::max(y1, yEnd))),
                   p.pen().color());
        return;
    }
    p.drawLine(x1, y1, xEnd, yEnd);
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
    const QBrush& brush = p.brush();
    const bool opaqueBrush = brush.style() == Qt::NoBrush ||
                             (brush.style() == Qt::SolidPattern && brush.color().alpha() == 255);
    // (A single pixel is left to drawRect, which draws nothing there.)
    if (opaqueBrush && fillsLikeALine(p) && (std::abs(x2 - x1) > 1 || std::abs(y2 - y1) > 1)) {
        // The brush inside, the pen's colour on the four edges.
        const QRect outline(QPoint(std::min(x1, x2), std::min(y1, y2)),
                            QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
        if (brush.style() != Qt::NoBrush)
            p.fillRect(outline, brush.color());
        const QColor edge = p.pen().color();
        p.fillRect(QRect(outline.left(), outline.top(), outline.width(), 1), edge);
        p.fillRect(QRect(outline.left(), outline.bottom(), outline.width(), 1), edge);
        p.fillRect(QRect(outline.left(), outline.top(), 1, outline.height()), edge);
        p.fillRect(QRect(outline.right(), outline.top(), 1, outline.height()), edge);
        return;
    }
    p.drawRect(gdiBox(x1, y1, x2, y2));
}

void gdiRoundRect(QPainter& p, int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
    if (std::abs(x2 - x1) < 1 || std::abs(y2 - y1) < 1)
        return;
    p.drawRoundedRect(gdiBox(x1, y1, x2, y2), cornerWidth / 2.0, cornerHeight / 2.0);
}

void textOut(QPainter& p, int x, int y, const QString& text) {
    textOut(p, p.fontMetrics(), x, y, text);
}

void textOut(QPainter& p, const QFontMetrics& metrics, int x, int y, const QString& text) {
    p.drawText(QPoint(x, y + metrics.ascent()), text);
}

} // namespace cyclora::platform
