#pragma once
// The desktop's style with the program's own pictures where Qt's would cost a start dearly (Qt
// loads its toolbar-extension icons and Fusion its group box frame from PNG files, and reading a
// PNG of no stated format loads every image-format plugin on the machine), and focus marks where
// the style has none that shows: Fusion marks a focused button with the outline it gives the
// default button too, so on OK the focus would not show, and it draws a text page's frame the same
// with the focus or without. It also draws toolbars flat where a style sheet would have cost
// every control on them a slower path.
#include "appearance/colour_scheme.h"

#include <QProxyStyle>

class QToolBar;

namespace cyclora::app {

class ProgramStyle final : public QProxyStyle {
public:
    // Over the desktop's style, or over `base` (taken over).
    ProgramStyle() = default;
    explicit ProgramStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
};

// A toolbar drawn flat: no frame, margin, spacing or background of its own. Cheaper than a style
// sheet, which would route every control on the bar through the style-sheet machinery.
void makeFlatToolBar(QToolBar& bar);

// Every window light (the desktop's style and palette) or dark (Fusion with a dark palette). Does
// nothing when the application is drawn in that scheme already.
void useColourScheme(appearance::ColourScheme scheme);

} // namespace cyclora::app
