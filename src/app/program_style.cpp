#include "app/program_style.h"

#include "artwork/artwork.h"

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

} // namespace cyclora::app
