#include "app/program_style.h"

#include "artwork/artwork.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

namespace cyclora::app {

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton: return artwork::stepIcon(true);
    case SP_ToolBarVerticalExtensionButton:
        return artwork::smallWeatherIcon(artwork::SwArrowDown);
    default: return QProxyStyle::standardIcon(icon, option, widget);
    }
}

void useColourScheme(appearance::ColourScheme scheme) {
    // Light is how the application starts; the scheme drawn, and the light palette to go back
    // to, are kept on the application itself.
    static constexpr char schemeProperty[] = "cycloraColourScheme";
    static constexpr char lightPaletteProperty[] = "cycloraLightPalette";
    const bool dark = scheme == appearance::ColourScheme::Dark;
    if (qApp->property(schemeProperty).toBool() == dark)
        return;
    qApp->setProperty(schemeProperty, dark);
    if (dark) {
        if (!qApp->property(lightPaletteProperty).isValid())
            qApp->setProperty(lightPaletteProperty, QApplication::palette());
        QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
        QApplication::setPalette(appearance::darkWindowPalette());
    } else {
        QApplication::setStyle(new ProgramStyle);
        QApplication::setPalette(qApp->property(lightPaletteProperty).value<QPalette>());
    }
    // Controls under a style sheet keep the style and palette they were polished with until
    // their sheet is applied again.
    for (QWidget* widget : QApplication::allWidgets())
        if (!widget->styleSheet().isEmpty())
            widget->setStyleSheet(widget->styleSheet());
}

} // namespace cyclora::app
