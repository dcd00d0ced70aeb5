#pragma once
// How a rhythm's chart attribute looks on a painter: the charts, the day info table and the
// chart settings examples all draw with these.
#include "appearance/chart_attributes.h"

#include <QColor>
#include <QPen>

namespace cyclora::appearance {

// A stored colour is 0x00BBGGRR, as Windows keeps it.
QColor windowsColour(int colour);
QPen rhythmPen(const ChartAttribute& attribute);

} // namespace cyclora::appearance
