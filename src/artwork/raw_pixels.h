#pragma once
// Pictures drawn at build time are kept as bare pixels (RGBA, premultiplied, row after row; the
// size is in the file's name): reading them needs no image decoder, so no image-format plugin
// is loaded at start.
#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>

namespace cyclora::artwork {

QByteArray rawPixels(const QImage& image);
// A null image when the bytes are not a picture of that size.
QImage imageFromRawPixels(QByteArrayView bytes, QSize pixels);

} // namespace cyclora::artwork
