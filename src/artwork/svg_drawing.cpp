/*
 * Renders an SVG file into a premultiplied ARGB image of a fixed pixel size. The drawing is either
 * fitted in proportion and centred on transparency, or stretched over a filled background. Both
 * functions return the image as first filled, with nothing drawn, when the file does not load as a
 * valid SVG or the size is empty.
 */
#include "artwork/svg_drawing.h"

#include <QPainter>
#include <QSvgRenderer>

namespace cyclora::artwork {

QImage drawSvg(const QString& file, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(file);
    if (!renderer.isValid() || pixels.isEmpty())
        return image;
    QSizeF target = renderer.defaultSize();
    // A drawing with no size of its own is fitted to the whole image.
    if (target.isEmpty())
        target = pixels;
    // Example: a 100x50 default size into 64x64 becomes 64x32, so the box is 64x32 at y 16.
    target.scale(pixels, Qt::KeepAspectRatio);
    const QRectF box((pixels.width() - target.width()) / 2.0,
                     (pixels.height() - target.height()) / 2.0, target.width(), target.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, box);
    return image;
}

QImage drawSvgStretched(const QString& file, QSize pixels, QColor background) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QSvgRenderer renderer(file);
    if (renderer.isValid() && !pixels.isEmpty()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    return image;
}

} // namespace cyclora::artwork
