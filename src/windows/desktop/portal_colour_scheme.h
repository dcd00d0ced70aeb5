#pragma once
// The desktop's colour scheme as the desktop portal tells it (org.freedesktop.appearance
// color-scheme: 1 prefers dark, 2 prefers light, 0 no preference), read once at start and
// followed through the portal's SettingChanged signal. Where Qt knows the scheme itself (6.5 on)
// and the portal does not answer, Qt's word counts.
#include "platform/desktop_colour_scheme.h"

#include <QDBusVariant>
#include <QString>

#include <optional>

namespace cyclora::platform {

class PortalColourScheme final : public DesktopColourScheme {
    Q_OBJECT
public:
    explicit PortalColourScheme(QObject* parent = nullptr);

    bool prefersDark() const override;

private Q_SLOTS:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void takePortalValue(const QVariant& value);

    std::optional<bool> portalDark_; // empty when the portal never answered
};

} // namespace cyclora::platform
