#include "app/program_style.h"

#include "artwork/artwork.h"

#include <QApplication>
#include <QStyleFactory>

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
    // Light is how the application starts; the scheme drawn is noted on the application itself.
    static constexpr char schemeProperty[] = "cycloraColourScheme";
    const bool dark = scheme == appearance::ColourScheme::Dark;
    if (qApp->property(schemeProperty).toBool() == dark)
        return;
    qApp->setProperty(schemeProperty, dark);
    if (dark) {
        QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
        QApplication::setPalette(appearance::darkWindowPalette());
    } else {
        QApplication::setStyle(new ProgramStyle);
        // An empty palette gives back the style's and the desktop's own.
        QApplication::setPalette(QPalette());
    }
}

} // namespace cyclora::app
