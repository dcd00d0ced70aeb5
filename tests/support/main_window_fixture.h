#pragma once
// A main window built around a temporary program folder, a temporary settings file, scripted
// message boxes, a recording shell and a fixed clock.
#include "app/commands/shortcut_handler.h"
#include "app/main_window.h"
#include "platform/clock.h"
#include "platform/desktop_colour_scheme.h"
#include "platform/help_viewer.h"
#include "platform/scripted_dialogs.h"
#include "platform/scripted_messages.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "session/session.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <memory>

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    QString programFolder() const { return folder_.path(); }
    QString settingsPath() const { return folder_.path(QStringLiteral("settings.reg")); }
    // A database file in the program folder, lines joined with CR LF.
    void writeDatabase(const QStringList& lines, const QString& name = QStringLiteral("db.rec"));
    // Two groups of one person each: "Anna Berg" in "My profiles", "Ada Lovelace" in
    // "Celebrities".
    void writeTwoGroups();
    // The main settings a closed run leaves (all of them: they are read all or none), on
    // `person` of `group` in db.rec, with the start-up selector off.
    void storeMainSettings(int group = 0, int person = 0, bool showDetails = false);
    void setSetting(const QString& name, const QVariant& value,
                    const QString& key = QStringLiteral("SOFTWARE\\Wexlo\\Cyclora"));
    QVariant storedSetting(const QString& name,
                           const QString& key = QStringLiteral("SOFTWARE\\Wexlo\\Cyclora")) const;

    // Creates, shows and activates the main window.
    cyclora::app::MainWindow& start();
    cyclora::app::MainWindow& form() { return *form_; }
    cyclora::session::Session& session() { return *session_; }
    // A command's action found by its objectName, as the key table and menus name it; null
    // when the window has no such command.
    QAction* commandNamed(const char* objectName) {
        return form_->findChild<QAction*>(QString::fromUtf8(objectName),
                                          Qt::FindDirectChildrenOnly);
    }
    template <typename T>
    T* child(const char* name) {
        return form_->findChild<T*>(QString::fromUtf8(name));
    }

    // The programs the window ran (systemctl for the reminders), each as "program args...": no
    // test touches the machine's services. Each run answers programExitCode_.
    QStringList programsRun_;
    int programExitCode_ = 0;

    // What the desktop asks for, switched by the test.
    cyclora::platform::SwitchedColourScheme desktopScheme_;

    // start() closes the start-up selector with OK when it comes; false leaves it to the test.
    bool answerStartupPrompt_ = true;
    cyclora::testing::TempFolder folder_;
    std::unique_ptr<cyclora::platform::SettingsStore> settings_;
    cyclora::platform::ScriptedMessages messages_;
    cyclora::platform::ScriptedDialogs dialogs_;
    cyclora::platform::RecordingShell shell_;
    cyclora::platform::RecordingHelpViewer help_;
    cyclora::platform::FixedClock clock_{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    std::unique_ptr<cyclora::session::AppContext> context_;
    std::unique_ptr<cyclora::session::Session> session_;
    std::unique_ptr<cyclora::app::MainWindow> form_;
    std::unique_ptr<cyclora::app::ShortcutHandler> shortcuts_;
};
