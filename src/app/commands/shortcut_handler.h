#pragma once
// The application-wide key handler: an event filter on the application sees every key press of
// every window before the focused control, and runs the key table's command of the active window.
// An open popup (a menu, a list, the calendar) keeps its keys: nothing acts behind it.
#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace cyclora::platform {
class MessageService;
}

namespace cyclora::app {

class ShortcutHandler final : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // F1: the help topic of the active window.
        std::function<void(const QWidget& active)> help;
        // A wheel step over the main window; true when it was used.
        std::function<bool(const QPoint& global, int angleDelta)> mainWindowWheel;
    };

    ShortcutHandler(QWidget& mainWindow, platform::MessageService& messages, Hooks hooks,
                    QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the key is consumed.
    bool handleKey(QKeyEvent* event);

    QWidget& mainWindow_;
    platform::MessageService& messages_;
    Hooks hooks_;
};

} // namespace cyclora::app
