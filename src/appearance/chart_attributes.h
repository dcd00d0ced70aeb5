#pragma once
// The colour, line style and width of each rhythm's curve, and their text form in the settings
// store ("255,0,1": colour, style, width). One table, chartAttributes, is held by the main window;
// the charts, the day info window and the chart settings window read it from there.
#include "engine/rhythms.h"

#include <QString>

#include <array>
#include <cstdint>

namespace cyclora::appearance {

enum LineStyle : std::uint8_t {
    Solid = 0,
    Dash,
    Dot,
    DashDot,
    DashDotDot
};
inline constexpr int lineStyleCount = 5;

struct ChartAttribute {
    std::int32_t colour = 0; // Windows colour value, 0x00BBGGRR; a fresh attribute is black
    std::uint8_t style = Solid;
    std::int32_t width = 1; // 1 to 3 pixels

    friend bool operator==(const ChartAttribute&, const ChartAttribute&) = default;
};

// Indexed by the rhythm index (engine::Rhythm).
using ChartAttributes = std::array<ChartAttribute, engine::rhythmCount>;

// Names of the string values in the program's settings key, by rhythm index.
inline constexpr std::array<const char*, engine::rhythmCount> attributeValueNames{
    "PhAttrib", "EmAttrib", "IntlAttrib", "IntvAttrib", "WsAttrib",
    "MaAttrib", "PaAttrib", "AeAttrib",   "AwAttrib",   "SpAttrib"};
QString attributeValueName(int rhythm);

// The rhythm's default colour as a Windows colour value.
std::int32_t defaultColour(int rhythm);

// Every attribute: its rhythm's default colour, Solid, width 1.
void setDefaultAttributes(ChartAttributes& attributes);
ChartAttributes defaultAttributes();

// "colour,style,width" in decimal, without blanks.
QString formatAttribute(const ChartAttribute& attribute);
// Sets the attribute's fields as far as the text can be decoded; false when it cannot be decoded
// to the end (fields set before the failure keep their new values). A style outside 0..4 (of its
// low 8 bits) becomes Solid; a width outside 1..3 becomes 1.
bool parseAttribute(const QString& text, ChartAttribute& attribute);

// How a stored text becomes the attribute of a rhythm at start: decoded into a fresh attribute;
// when decoding fails, the colour becomes the rhythm's default and the rest stays as decoded.
ChartAttribute attributeFromText(const QString& text, int rhythm);

} // namespace cyclora::appearance
