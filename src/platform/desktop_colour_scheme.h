#pragma once
// Whether the desktop asks for dark windows, and word when that changes. The program gets the
// desktop portal's answer (windows/desktop); tests hand in one they switch themselves.
#include <QObject>

namespace cyclora::platform {

class DesktopColourScheme : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~DesktopColourScheme() override;

    virtual bool prefersDark() const = 0;

Q_SIGNALS:
    void preferenceChanged();
};

// One a test switches.
class SwitchedColourScheme final : public DesktopColourScheme {
    Q_OBJECT
public:
    using DesktopColourScheme::DesktopColourScheme;
    bool prefersDark() const override { return dark_; }
    void setPrefersDark(bool dark) {
        if (dark == dark_)
            return;
        dark_ = dark;
        Q_EMIT preferenceChanged();
    }

private:
    bool dark_ = false;
};

} // namespace cyclora::platform
