#pragma once
// How a rhythm's chart attribute looks on a painter: the charts, the day info table and the
// chart settings examples all draw with these.
#include "appearance/chart_attributes.h"
#include "appearance/colour_scheme.h"

#include <QColor>
#include <QPen>

namespace cyclora::appearance {

// A stored colour is 0x00BBGGRR, as Windows keeps it.
QColor windowsColour(int colour);
// The rhythm's colour as drawn under the scheme (lifted on the dark background).
QColor rhythmColour(const ChartAttribute& attribute, ColourScheme scheme);
// The colour its name is written in under the scheme.
QColor rhythmNameColour(const ChartAttribute& attribute, ColourScheme scheme);
QPen rhythmPen(const ChartAttribute& attribute, ColourScheme scheme = ColourScheme::Light);

} // namespace cyclora::appearance
