#pragma once
// The three families of rhythms, as the chart settings window groups them and draws their
// examples: primary (rhythms 0 to 3), secondary (4 to 6) and I-Ching (7 to 9).
#include "appearance/chart_attributes.h"
#include "appearance/colour_scheme.h"
#include "engine/rhythms.h"

class QPainter;
class QSize;

namespace cyclora::appearance {

using engine::RhythmFamily;
using engine::rhythmFamilyCount;

int firstRhythm(RhythmFamily family);
int rhythmCountOf(RhythmFamily family);
RhythmFamily familyOf(int rhythm);

// The family's example: every curve of the family in its attribute's line, a period of 120
// pixels, shifted by multiples of 30 pixels, the third and fourth curves smaller; on the chart
// background of the scheme.
void drawExample(QPainter& painter, const QSize& size, RhythmFamily family,
                 const ChartAttributes& attributes, ColourScheme scheme = ColourScheme::Light);

} // namespace cyclora::appearance
