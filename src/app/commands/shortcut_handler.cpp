#include "app/commands/shortcut_handler.h"

#include "app/commands/key_table.h"
#include "platform/message_service.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace cyclora::app {

namespace {

std::string_view windowName(const QWidget& window, QByteArray& storage) {
    storage = window.objectName().toUtf8();
    return {storage.constData(), static_cast<std::size_t>(storage.size())};
}

KeyDecision decide(const QWidget* active, const QKeyEvent* event) {
    if (!active)
        return {};
    QByteArray name;
    return decideKey(windowName(*active, name), event->key(), event->modifiers());
}

} // namespace

ShortcutHandler::ShortcutHandler(QWidget& mainWindow, platform::MessageService& messages,
                                 Hooks hooks, QObject* parent)
    : QObject(parent), mainWindow_(mainWindow), messages_(messages), hooks_(std::move(hooks)) {}

bool ShortcutHandler::eventFilter(QObject* watched, QEvent* event) {
    // A key or wheel event from the system reaches the top-level QWindow first and is then
    // forwarded to the widget: acting at the window level sees each event exactly once.
    const bool atWindow = qobject_cast<QWindow*>(watched) != nullptr;
    switch (event->type()) {
    case QEvent::KeyRelease:
        // Alt on its own would close an open menu, and the letter after it would then reach the
        // window behind: the menu keeps it and takes Alt+letter as its own mnemonic.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt &&
            qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            return true;
        break;
    case QEvent::KeyPress: {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt &&
            qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            return true;
        // Only a key meant for the active window itself: a popup (a menu, a list, the calendar)
        // keeps its keys, even one that closed the popup on its way in.
        const QWidget* active = QApplication::activeWindow();
        if (atWindow && active && watched == active->windowHandle() &&
            !QApplication::activePopupWidget())
            return handleKey(static_cast<QKeyEvent*>(event));
        break;
    }
    case QEvent::ShortcutOverride:
        // Keep Qt's mnemonics from taking keys that the table consumes.
        if (!QApplication::activePopupWidget() &&
            decide(QApplication::activeWindow(), static_cast<QKeyEvent*>(event)).consumed) {
            event->accept();
            return true;
        }
        break;
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (atWindow && watched == mainWindow_.windowHandle() &&
            !QApplication::activePopupWidget() && hooks_.mainWindowWheel &&
            hooks_.mainWindowWheel(wheel->globalPosition().toPoint(), wheel->angleDelta().y())) {
            return true;
        }
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

bool ShortcutHandler::handleKey(QKeyEvent* event) {
    QWidget* active = QApplication::activeWindow();
    const int key = event->key();

    if (key == Qt::Key_F1) {
        if (active && hooks_.help)
            hooks_.help(*active);
        return false;
    }
    if (key == Qt::Key_Escape) {
        if (active == &mainWindow_) {
            const platform::MessageAnswer answer =
                messages_.ask(QStringLiteral("Close program"), QStringLiteral("Exit now?"),
                              platform::MessageButtons::YesNo, platform::MessageIcon::Question);
            if (answer != platform::MessageAnswer::Yes)
                return false;
            mainWindow_.close();
        } else if (active) {
            active->close();
        }
        return false;
    }

    const KeyDecision decision = decide(active, event);
    if (!decision.command.empty()) {
        const QString command = QString::fromUtf8(decision.command.data(),
                                                  static_cast<qsizetype>(decision.command.size()));
        // A command whose control is hidden or unavailable does nothing; the key stays consumed.
        QAction* action = active->findChild<QAction*>(command);
        if (action && action->isEnabled() && action->isVisible())
            action->trigger();
    }
    return decision.consumed;
}

} // namespace cyclora::app
