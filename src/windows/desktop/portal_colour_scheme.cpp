/*
 * Follows the desktop portal's colour-scheme setting over the session D-Bus. The constructor
 * subscribes to SettingChanged and then reads the current value with a blocking call of at most a
 * second. Both the reply and later signals go through takePortalValue, which stores the answer in
 * portalDark_ and emits preferenceChanged only when the value differs. Until the portal has
 * answered, prefersDark falls back to Qt's own scheme where Qt has one, and only then are Qt's
 * changes passed on.
 */
#include "windows/desktop/portal_colour_scheme.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QStyleHints>

namespace cyclora::platform {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString schemeKey = QStringLiteral("color-scheme");
constexpr uint prefersDarkValue = 1;
// A portal that is there answers at once; one being started by the bus may take a moment, but
// the window should not wait on it for long.
constexpr int readTimeoutMs = 1000;

// Read answers a variant inside a variant (older portals one level less).
QVariant unwrapped(QVariant value) {
    // Peels up to three nested QDBusVariant wrappers; a value that still arrives as a variant
    // inside a QDBusArgument is opened and unwrapped again.
    for (int depth = 0; depth < 3 && value.canConvert<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    if (value.canConvert<QDBusArgument>()) {
        const auto argument = value.value<QDBusArgument>();
        if (argument.currentType() == QDBusArgument::VariantType) {
            QDBusVariant inner;
            argument >> inner;
            return unwrapped(inner.variant());
        }
    }
    return value;
}

} // namespace

PortalColourScheme::PortalColourScheme(QObject* parent) : DesktopColourScheme(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus portalDark_ stays empty, and Qt's scheme (or light) is used.
    if (bus.isConnected()) {
        // The slot is matched by its argument types' names, which need to be known first.
        qRegisterMetaType<QDBusVariant>();
        // Subscribing before the read means a change arriving between the two is not missed.
        bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"),
                    this, SLOT(settingChanged(QString, QString, QDBusVariant)));
        QDBusMessage read = QDBusMessage::createMethodCall(portalService, portalPath,
                                                           settingsInterface, QStringLiteral("Read"));
        read << appearanceGroup << schemeKey;
        // An error reply, a timeout or a reply without arguments leaves portalDark_ empty.
        const QDBusMessage reply = bus.call(read, QDBus::Block, readTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            takePortalValue(reply.arguments().constFirst());
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this, [this] {
        // Once the portal has answered, Qt's scheme no longer counts, so its change is not passed
        // on.
        if (!portalDark_)
            Q_EMIT preferenceChanged();
    });
#endif
}

bool PortalColourScheme::prefersDark() const {
    if (portalDark_)
        return *portalDark_;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
#else
    // Before Qt 6.5, with no portal answer, light is assumed.
    return false;
#endif
}

void PortalColourScheme::settingChanged(const QString& group, const QString& key,
                                        const QDBusVariant& value) {
    if (group == appearanceGroup && key == schemeKey)
        takePortalValue(value.variant());
}

void PortalColourScheme::takePortalValue(const QVariant& value) {
    bool ok = false;
    // A value that converts to no number is dropped and the previous state kept.
    const uint number = unwrapped(value).toUInt(&ok);
    if (!ok)
        return;
    // Both 0 (no preference) and 2 (light) count as not dark.
    const bool dark = number == prefersDarkValue;
    // The first answer always emits, even when it agrees with the fallback, for example a portal 2
    // after Qt said light.
    const bool changed = !portalDark_ || *portalDark_ != dark;
    portalDark_ = dark;
    if (changed)
        Q_EMIT preferenceChanged();
}

} // namespace cyclora::platform
