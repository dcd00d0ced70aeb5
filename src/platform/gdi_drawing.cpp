#include "platform/gdi_drawing.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QStaticText>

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

struct KeptTexts::Kept {
    QStaticText laidOut;
    qreal advance = 0; // exactly, for the opaque background
    int width = 0;     // as QFontMetrics gives it
};

KeptTexts::KeptTexts(QPainter& painter)
    : painter_(painter), metrics_(painter.fontMetrics()),
      prefix_(painter.font().key() + u'/' + QString::number(painter.device()->logicalDpiY()) +
              u'/') {
    // Laid-out texts are for the screen's resolution and an unscaled raster painter.
    const QFontMetricsF onDevice(painter.font(), painter.device());
    const QFontMetricsF laidOut(painter.font());
    ascent_ = laidOut.ascent();
    descent_ = laidOut.descent();
    drawnKept_ = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster &&
                 painter.worldTransform().isIdentity() && onDevice.ascent() == ascent_ &&
                 onDevice.descent() == descent_;
}

const KeptTexts::Kept& KeptTexts::kept(const QString& text) {
    static QHash<QString, Kept> texts;
    const QString key = prefix_ + text;
    if (const auto found = texts.constFind(key); found != texts.cend())
        return *found;
    if (texts.size() > 4096) // fonts come and go with the settings
        texts.clear();
    Kept made;
    made.laidOut.setText(text);
    made.laidOut.setTextFormat(Qt::PlainText);
    made.laidOut.prepare(QTransform(), painter_.font());
    made.advance = QFontMetricsF(painter_.font()).horizontalAdvance(text);
    made.width = metrics_.horizontalAdvance(text);
    return *texts.insert(key, made);
}

int KeptTexts::width(const QString& text) { return kept(text).width; }

void KeptTexts::textOut(int x, int y, const QString& text) {
    if (!drawnKept_) {
        platform::textOut(painter_, metrics_, x, y, text);
        return;
    }
    const Kept& k = kept(text);
    // The background box of an opaque text, as the painter draws it: the text's advance wide, from
    // its ascent above the baseline to its descent below.
    if (painter_.backgroundMode() == Qt::OpaqueMode) {
        painter_.fillRect(QRectF(x, y + metrics_.ascent() - ascent_, k.advance, ascent_ + descent_),
                          painter_.background());
        painter_.setBackgroundMode(Qt::TransparentMode);
        painter_.drawStaticText(QPointF(x, y), k.laidOut);
        painter_.setBackgroundMode(Qt::OpaqueMode);
        return;
    }
    painter_.drawStaticText(QPointF(x, y), k.laidOut);
}

} // namespace cyclora::platform
