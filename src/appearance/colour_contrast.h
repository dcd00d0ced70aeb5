#pragma once
// How far two colours stand apart for the eye: the relative luminance and contrast ratio of the
// web's accessibility guidelines, and a colour lifted until it stands out from its background.
#include <QColor>

namespace cyclora::appearance {

// 0 for black to 1 for white, from the linearised sRGB channels.
double relativeLuminance(const QColor& colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);

// The colour itself when it stands out from the background by `minimum`; otherwise mixed toward
// white (on a dark background) or black (on a light one) just far enough, so it keeps its hue.
QColor liftToContrast(const QColor& colour, const QColor& background, double minimum);

} // namespace cyclora::appearance
