// Opening and closing the windows writes no settings file: each window's place is kept in the
// store and written with the main window's close, the one write of a session.
#include "main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

using namespace cyclora;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

class SettingsWritesTest : public MainWindowTest {
protected:
    QByteArray settingsFile() const {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QWidget* shownWindow(const QString& name) {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == name && window->isVisible())
                return window;
        return nullptr;
    }
};

} // namespace

TEST_F(SettingsWritesTest, WindowsOpenAndCloseWithoutAWriteAndTheirPlacesGoWithTheClose) {
    writeTwoGroups();
    storeMainSettings();
    start();
    const QByteArray before = settingsFile();
    ASSERT_FALSE(before.isEmpty());
    const struct {
        const char* command;
        const char* window;
    } windows[] = {
        {"ToolButton4", "DayInfo"},
        {"ToolButton6", "FindDays"},
        {"CompareWith1", "CompatibilityForm"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        QAction* command = commandNamed(w.command);
        ASSERT_NE(command, nullptr);
        // Closed from the event loop, as a user would: some of these windows run their own.
        bool closed = false;
        QTimer::singleShot(0, &form(), [&] {
            if (QWidget* shown = shownWindow(s(w.window))) {
                shown->move(shown->x() + 7, shown->y() + 5);
                closed = shown->close();
            }
        });
        command->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(closed);
        EXPECT_EQ(settingsFile(), before) << "a window's open or close wrote the settings";
    }
    form().close();
    const QByteArray after = settingsFile();
    for (const auto& w : windows)
        EXPECT_TRUE(after.contains("\\Wexlo\\Cyclora\\" + QByteArray(w.window) + "]")) << w.window;
}
