#pragma once
// The application-wide key handler: an event filter on the application sees every key press of
// every window before the focused control, dispatches it by the active window, and consumes it
// when its table says so.
#include <QObject>

class QKeyEvent;

namespace cyclora::app {

class TMainForm;

class ShortcutHandler final : public QObject {
    Q_OBJECT
public:
    explicit ShortcutHandler(TMainForm& mainForm, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the key is consumed.
    bool ApplicationEvents1ShortCut(QKeyEvent* event);
    bool mainWindowKey(QKeyEvent* event);
    // Whether a key the main window table names would be consumed (for shortcut overrides).
    bool consumedInMainWindow(const QKeyEvent* event) const;

    TMainForm& mainForm_;
};

} // namespace cyclora::app
