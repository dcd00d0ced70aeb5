/*
 * Turns a rhythm's stored chart attribute into the colour and pen it is drawn with. Both colours
 * unpack the stored Windows value and then pass it through the scheme's lifting, so the pen, the
 * curve and the name agree.
 */
#include "appearance/rhythm_pen.h"

#include <algorithm>
#include <cstdint>

namespace cyclora::appearance {

// The top byte is ignored; for example 0x0000FF gives pure red and 0xFF0000 pure blue.
QColor windowsColour(int colour) {
    const auto c = static_cast<std::uint32_t>(colour);
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

QColor rhythmColour(const ChartAttribute& attribute, ColourScheme scheme) {
    return curveColour(windowsColour(attribute.colour), scheme);
}

QColor rhythmNameColour(const ChartAttribute& attribute, ColourScheme scheme) {
    return nameColour(windowsColour(attribute.colour), scheme);
}

QPen rhythmPen(const ChartAttribute& attribute, ColourScheme scheme) {
    static constexpr Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                              Qt::DashDotLine, Qt::DashDotDotLine};
    QPen pen(rhythmColour(attribute, scheme));
    // Widths are kept to 1..3, so 0 draws 1 pixel wide and 5 draws 3 pixels wide.
    pen.setWidth(std::clamp(attribute.width, 1, 3));
    // A style above 4 falls back to a solid line.
    pen.setStyle(attribute.style <= 4 ? styles[attribute.style] : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

} // namespace cyclora::appearance
