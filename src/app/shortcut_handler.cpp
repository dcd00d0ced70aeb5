#include "app/shortcut_handler.h"

#include "app/main_form.h"
#include "platform/message_service.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWindow>

namespace cyclora::app {

namespace {

// Letters consumed in the main window with or without Alt, whether or not their command exists.
bool alwaysConsumedLetter(int key) {
    switch (key) {
    case Qt::Key_B: case Qt::Key_C: case Qt::Key_D: case Qt::Key_E: case Qt::Key_F:
    case Qt::Key_H: case Qt::Key_O: case Qt::Key_P: case Qt::Key_S: case Qt::Key_T:
        return true;
    default:
        return false;
    }
}

} // namespace

ShortcutHandler::ShortcutHandler(TMainForm& mainForm, QObject* parent)
    : QObject(parent), mainForm_(mainForm) {}

bool ShortcutHandler::eventFilter(QObject* watched, QEvent* event) {
    // A key or wheel event from the system reaches the top-level QWindow first and is then
    // forwarded to the widget: acting at the window level sees each event exactly once.
    const bool atWindow = qobject_cast<QWindow*>(watched) != nullptr;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (atWindow)
            return ApplicationEvents1ShortCut(static_cast<QKeyEvent*>(event));
        break;
    case QEvent::ShortcutOverride: {
        // Keep Qt's mnemonics and shortcuts from taking keys that the table handles itself.
        auto* key = static_cast<QKeyEvent*>(event);
        if (QApplication::activeWindow() == &mainForm_ && consumedInMainWindow(key)) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (atWindow && watched == mainForm_.windowHandle() &&
            mainForm_.FormMouseWheel(static_cast<int>(wheel->globalPosition().y()),
                                     wheel->angleDelta().y())) {
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool ShortcutHandler::ApplicationEvents1ShortCut(QKeyEvent* event) {
    QWidget* active = QApplication::activeWindow();
    const int key = event->key();

    if (key == Qt::Key_Escape) {
        if (active == &mainForm_) {
            const platform::MessageAnswer answer = mainForm_.context().messages.ask(
                QStringLiteral("Close program"), QStringLiteral("Exit now?"),
                platform::MessageButtons::YesNo, platform::MessageIcon::Question);
            if (answer != platform::MessageAnswer::Yes)
                return false;
            mainForm_.close();
        } else if (active) {
            active->close();
        }
        return false;
    }
    if (active == &mainForm_)
        return mainWindowKey(event);
    return false;
}

bool ShortcutHandler::consumedInMainWindow(const QKeyEvent* event) const {
    const int key = event->key();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_End: case Qt::Key_Home:
    case Qt::Key_Left: case Qt::Key_Right:
        return true;
    case Qt::Key_Insert:
        return ctrl;
    default:
        return alwaysConsumedLetter(key);
    }
}

bool ShortcutHandler::mainWindowKey(QKeyEvent* event) {
    const int key = event->key();
    const bool alt = event->modifiers() & Qt::AltModifier;
    switch (key) {
    case Qt::Key_PageUp: mainForm_.MonthMinusClick(); return true;
    case Qt::Key_PageDown: mainForm_.MonthPlusClick(); return true;
    case Qt::Key_End: mainForm_.TodayBtnClick(); return true;
    case Qt::Key_Home: mainForm_.DOBBtnClick(); return true;
    case Qt::Key_Left: mainForm_.DayMinusClick(); return true;
    case Qt::Key_Right: mainForm_.DayPlusClick(); return true;
    case Qt::Key_B:
        if (alt)
            mainForm_.DOBBtnClick();
        return true;
    case Qt::Key_T:
        if (alt)
            mainForm_.TodayBtnClick();
        return true;
    case Qt::Key_O:
        if (alt)
            mainForm_.ToolButton8Click();
        return true;
    default:
        // Ctrl+Insert, Ctrl+C, and Alt with C, D, E, F, H, P, S reach commands whose windows
        // are not part of the program yet; the letters are consumed all the same.
        return consumedInMainWindow(event);
    }
}

} // namespace cyclora::app
