#pragma once
// Draws the program's SVG pictures into images: at run time for a size that was not drawn at
// build time, and at build time for the pictures the windows show at start.
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace cyclora::artwork {

// The drawing in an image of exactly `pixels`, kept in proportion and centred, on transparency.
QImage drawSvg(const QString& file, QSize pixels);
// The drawing stretched over an image of `pixels` filled with `background` first.
QImage drawSvgStretched(const QString& file, QSize pixels, QColor background);

} // namespace cyclora::artwork
