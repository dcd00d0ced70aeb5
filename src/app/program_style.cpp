#include "app/program_style.h"

#include "artwork/artwork.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGroupBox>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QToolBar>
#include <QWidget>
#include <qdrawutil.h>

namespace cyclora::app {

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton: return artwork::stepIcon(true);
    case SP_ToolBarVerticalExtensionButton: return artwork::smallWeatherIcon(artwork::SwArrowDown);
    default: return QProxyStyle::standardIcon(icon, option, widget);
    }
}

namespace {

constexpr char flatToolBarProperty[] = "cycloraFlatToolBar";

bool isFlatToolBar(const QWidget* widget) {
    return qobject_cast<const QToolBar*>(widget) && widget->property(flatToolBarProperty).toBool();
}

// Only once the keyboard has moved the focus, as the styles draw their own focus frames.
bool hasKeyboardFocus(const QStyleOption& option) {
    const QStyle::State keyboardFocus = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    return (option.state & keyboardFocus) == keyboardFocus;
}

// Fusion's group box frame, its own picture stretched over the box below the title, read as the
// PNG it is: Fusion's own load leaves the format to be found, and so loads every image-format
// plugin on the machine (gif, ico, jpeg with its library, svg) at every start.
void drawFusionGroupBoxFrame(const QStyle& fusion, const QStyleOption& option, QPainter& painter,
                             const QWidget* widget) {
    static const QString key = QStringLiteral("cyclora-fusion-groupbox");
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        QImageReader reader(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"),
            "png");
        reader.setAutoDetectImageFormat(false);
        picture = QPixmap::fromImage(reader.read());
        QPixmapCache::insert(key, picture);
    }
    constexpr int belowTitle = 3;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const int top = box && !box->isCheckable() && box->title().isEmpty()
                        ? belowTitle
                        : qMax(fusion.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight),
                               option.fontMetrics.height()) +
                              belowTitle;
    qDrawBorderPixmap(&painter, option.rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), picture);
}

} // namespace

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameGroupBox && baseStyle()->inherits("QFusionStyle")) {
        drawFusionGroupBoxFrame(*baseStyle(), *option, *painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_Frame || !qobject_cast<const QAbstractScrollArea*>(widget) ||
        !hasKeyboardFocus(*option))
        return;
    painter->save();
    painter->setPen(option->palette.color(QPalette::Highlight));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (element == CE_ToolBar && isFlatToolBar(widget))
        return;
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !hasKeyboardFocus(*option))
        return;
    const QRect ring = option->rect.adjusted(3, 3, -4, -4);
    if (ring.width() < 4 || ring.height() < 4)
        return;
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(ring);
    painter->restore();
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
    switch (metric) {
    case PM_ToolBarFrameWidth:
    case PM_ToolBarItemMargin:
    case PM_ToolBarItemSpacing:
        if (isFlatToolBar(widget))
            return 0;
        break;
    default: break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void makeFlatToolBar(QToolBar& bar) {
    bar.setProperty(flatToolBarProperty, true);
    // The bar takes its margins from the style when made, and again when told the style changed.
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(&bar, &styleChange);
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
