#pragma once
// Activation arrives as an event, and the key handler acts for QApplication::activeWindow(). That
// can change after the window system's own flag, which QTest::qWaitForWindowActive checks, so a
// key sent in between went to a window the handler did not yet see as active.
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace cyclora::testing {

inline bool activateAndWait(QWidget& window) {
    window.activateWindow();
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

} // namespace cyclora::testing
