#pragma once
// Light or dark: the choice the user makes (or leaves to the desktop), the colours the charts
// are drawn in under each, and the windows' palette when dark. Pictures that leave the screen
// (printing, saving, copying) are always drawn light, as paper is white.
#include <QColor>
#include <QPalette>

#include <array>

namespace cyclora::appearance {

enum class ColourScheme {
    Light,
    Dark
};

// As stored in Main_ColorScheme.
enum class SchemeChoice {
    System = 0, // follow the desktop
    Light = 1,
    Dark = 2
};
inline constexpr int schemeChoiceCount = 3;

// A stored number outside 0..2 means following the desktop.
SchemeChoice schemeChoiceFromNumber(int number);
ColourScheme chosenScheme(SchemeChoice choice, bool desktopPrefersDark);

struct ChartColours {
    QColor background;
    QColor grid;          // the frame, the day columns and the zero line
    QColor text;          // calendar rows, legend labels drawn in no rhythm colour, days lived
    QColor sunday;        // Sunday's day number and name
    QColor todayColumn;   // the calculation date's column
    QColor todayFrame;    // its outline
    std::array<QColor, 4> bars; // the day bar at overall >= 75, >= 50, >= 25, below 25
    QColor barOutline;
    QColor criticalMark; // the day info's critical-day stars
    // How far each curve must stand out from the background, and a rhythm's name from the
    // lightest background it is written on; 0 draws the stored colours as they are (the light
    // picture is what the program always drew).
    double curveContrast = 0;
    double nameContrast = 0;
    QColor nameBackdrop;
};

const ChartColours& chartColours(ColourScheme scheme);

// A rhythm's stored colour as it is drawn under the scheme: lifted on the dark background until
// it stands out by the scheme's curve contrast.
QColor curveColour(const QColor& stored, ColourScheme scheme);
// A rhythm's name written in its colour: lifted further, as text needs more contrast than a line.
QColor nameColour(const QColor& stored, ColourScheme scheme);

// The windows' palette when dark (for the Fusion style).
QPalette darkWindowPalette();

} // namespace cyclora::appearance
