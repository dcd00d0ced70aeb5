/*
 * Converts between a QImage and the bare pixel layout used for pictures drawn in advance.
 * rawPixels writes the layout that imageFromRawPixels reads back, given the size from the file's
 * name.
 */
#include "artwork/raw_pixels.h"

namespace cyclora::artwork {

QByteArray rawPixels(const QImage& image) {
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(rgba.width()) * rgba.height() * 4);
    for (int y = 0; y < rgba.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), rgba.width() * 4);
    return bytes;
}

QImage imageFromRawPixels(QByteArrayView bytes, QSize pixels) {
    // A 16 x 16 picture needs exactly 1024 bytes; an empty size is rejected too.
    if (pixels.isEmpty() ||
        bytes.size() != static_cast<qsizetype>(pixels.width()) * pixels.height() * 4)
        return {};
    // This image only wraps the caller's bytes without owning them, so it must not outlive them.
    const QImage view(reinterpret_cast<const uchar*>(bytes.data()), pixels.width(),
                      pixels.height(), pixels.width() * 4, QImage::Format_RGBA8888_Premultiplied);
    return view.convertToFormat(QImage::Format_ARGB32_Premultiplied); // a copy of its own
}

} // namespace cyclora::artwork
