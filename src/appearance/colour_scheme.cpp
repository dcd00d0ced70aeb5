/*
 * Turns the user's stored scheme number and the desktop's preference into a light or dark scheme,
 * hands out one of two fixed chart colour sets, and adapts a rhythm's stored colour to the chosen
 * set. curveColour and nameColour read the set's contrast targets: the light set's zeros pass
 * colours through unchanged, while the dark set's targets send them through liftToContrast against
 * the background or the name backdrop. darkWindowPalette stands apart from the chart sets and
 * builds a complete palette for the windows.
 */
#include "appearance/colour_scheme.h"

#include "appearance/colour_contrast.h"

namespace cyclora::appearance {

namespace {

// Both contrast targets are 0, so curveColour and nameColour return the stored colour before
// reading the background or nameBackdrop.
const ChartColours lightChart{
    .background = QColor(0xFF, 0xFF, 0xFF),
    .grid = QColor(0x80, 0x80, 0x80),
    .text = QColor(0x00, 0x00, 0x00),
    .sunday = QColor(0xFF, 0x00, 0x00),
    .todayColumn = QColor(0xC0, 0xC0, 0xC0),
    .todayFrame = QColor(0x00, 0x00, 0x00),
    .bars = {QColor(0x00, 0xFF, 0x00), QColor(0x00, 0x80, 0x00), QColor(0x80, 0x00, 0x00),
             QColor(0xFF, 0x00, 0x00)},
    .barOutline = QColor(0x00, 0x00, 0x00),
    .criticalMark = QColor(0xFF, 0x00, 0x00),
    .curveContrast = 0,
    .nameContrast = 0,
    .nameBackdrop = QColor(0xFF, 0xFF, 0xFF),
};

// Texts and grid stand out from the background (and the texts from the calculation date's
// column) by 4.5:1 at least, the curves by 3:1.
const ChartColours darkChart{
    .background = QColor(0x1B, 0x1E, 0x24),
    .grid = QColor(0x8C, 0x93, 0x9D),
    .text = QColor(0xE6, 0xE8, 0xEB),
    .sunday = QColor(0xFF, 0x8A, 0x80),
    .todayColumn = QColor(0x34, 0x3A, 0x46),
    .todayFrame = QColor(0xC8, 0xCD, 0xD4),
    .bars = {QColor(0x5F, 0xD3, 0x6B), QColor(0x2E, 0x8B, 0x3E), QColor(0xB8, 0x44, 0x44),
             QColor(0xF2, 0x6B, 0x5E)},
    .barOutline = QColor(0xC8, 0xCD, 0xD4),
    .criticalMark = QColor(0xFF, 0x8A, 0x80),
    .curveContrast = 3.0,
    .nameContrast = 4.5,
    .nameBackdrop = QColor(0x34, 0x3A, 0x46), // as light as the day info's night landscape
};

} // namespace

// Only 1 and 2 pick a fixed scheme; 0, negative numbers and anything above 2 (say 3) all follow
// the desktop.
SchemeChoice schemeChoiceFromNumber(int number) {
    switch (number) {
    case 1: return SchemeChoice::Light;
    case 2: return SchemeChoice::Dark;
    default: return SchemeChoice::System;
    }
}

// An explicit choice ignores desktopPrefersDark; only System, or an enum value outside the three
// cases, falls through to the desktop's preference.
ColourScheme chosenScheme(SchemeChoice choice, bool desktopPrefersDark) {
    switch (choice) {
    case SchemeChoice::Light: return ColourScheme::Light;
    case SchemeChoice::Dark: return ColourScheme::Dark;
    case SchemeChoice::System: break;
    }
    return desktopPrefersDark ? ColourScheme::Dark : ColourScheme::Light;
}

// Returns a reference to a namespace-scope constant, so it stays valid for the life of the
// program; every scheme other than Dark gets the light set.
const ChartColours& chartColours(ColourScheme scheme) {
    return scheme == ColourScheme::Dark ? darkChart : lightChart;
}

QColor curveColour(const QColor& stored, ColourScheme scheme) {
    const ChartColours& colours = chartColours(scheme);
    // A target of 0 or below means no lifting at all.
    if (colours.curveContrast <= 0)
        return stored;
    // On the dark set, a colour that already stands 3:1 apart from the background comes back as it
    // is.
    return liftToContrast(stored, colours.background, colours.curveContrast);
}

QColor nameColour(const QColor& stored, ColourScheme scheme) {
    const ChartColours& colours = chartColours(scheme);
    if (colours.nameContrast <= 0)
        return stored;
    // The name is lifted against nameBackdrop, not the chart background: the backdrop is lighter,
    // so a colour lifted toward white until it clears the backdrop stands out even more on the
    // darker background.
    return liftToContrast(stored, colours.nameBackdrop, colours.nameContrast);
}

// Roles set without a colour group apply to every group, so the Disabled overrides at the end must
// come after them; setting them first would let the later all-group calls overwrite them.
QPalette darkWindowPalette() {
    const QColor window(0x2B, 0x2D, 0x31);
    const QColor base(0x1E, 0x1F, 0x22);
    const QColor text(0xE8, 0xE9, 0xEB);
    const QColor button(0x3A, 0x3D, 0x42);
    const QColor disabledText(0x8E, 0x92, 0x98);

    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(0x26, 0x28, 0x2C));
    p.setColor(QPalette::ToolTipBase, QColor(0x3C, 0x3F, 0x45));
    p.setColor(QPalette::ToolTipText, text);
    // Placeholder text shares the disabled text colour, so hints in empty fields read as dimmed.
    p.setColor(QPalette::PlaceholderText, disabledText);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(0xFF, 0x8A, 0x80));
    p.setColor(QPalette::Light, QColor(0x55, 0x59, 0x5F));
    p.setColor(QPalette::Midlight, QColor(0x45, 0x48, 0x4E));
    p.setColor(QPalette::Mid, QColor(0x32, 0x34, 0x39));
    p.setColor(QPalette::Dark, QColor(0x1A, 0x1B, 0x1E));
    p.setColor(QPalette::Shadow, QColor(0x0A, 0x0A, 0x0B));
    p.setColor(QPalette::Highlight, QColor(0x2F, 0x6F, 0xCE));
    p.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
    p.setColor(QPalette::Link, QColor(0x7A, 0xB7, 0xFF));
    p.setColor(QPalette::LinkVisited, QColor(0xC6, 0xA0, 0xFF));
    // Disabled text, window text and button text all turn the same dimmed grey.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    // A disabled input field takes the window colour, so it no longer looks like an editable base.
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x4A, 0x4D, 0x52));
    return p;
}

} // namespace cyclora::appearance
