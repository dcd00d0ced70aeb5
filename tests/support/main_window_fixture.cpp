/*
 * Sets up MainWindowTest. The settings store opens on the temporary folder's settings file at
 * construction, and the helpers write the database and settings through it. start() builds the app
 * context, session, main window and shortcut handler in that order, each taking the one before it.
 * The shortcut handler is an application-wide event filter, so the destructor removes it, because
 * the single QApplication outlives every test.
 */
#include "main_window_fixture.h"
#include "activation.h"
#include "modal_helper.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace cyclora;

MainWindowTest::MainWindowTest() {
    settings_ = std::make_unique<platform::SettingsStore>(settingsPath());
}

MainWindowTest::~MainWindowTest() {
    if (shortcuts_)
        QApplication::instance()->removeEventFilter(shortcuts_.get());
}

void MainWindowTest::writeDatabase(const QStringList& lines, const QString& name) {
    folder_.writeLines(name, lines);
}

void MainWindowTest::writeTwoGroups() {
    writeDatabase({QStringLiteral("#My profiles"), QStringLiteral("Anna Berg|07.03.1970|F"),
                   QStringLiteral("#Celebrities"), QStringLiteral("Ada Lovelace|10.12.1815|F")});
}

void MainWindowTest::storeMainSettings(int group, int person, bool showDetails) {
    // These five values are the full set that is read all or none; DB_Name points at db.rec in the
    // temporary folder.
    setSetting(QStringLiteral("Main_ShowDetails"), showDetails ? 1 : 0);
    setSetting(QStringLiteral("Main_ShowPrompt"), 0);
    setSetting(QStringLiteral("Person_Index"), person);
    setSetting(QStringLiteral("Person_Group"), group);
    setSetting(QStringLiteral("DB_Name"), folder_.path("db.rec"));
}

void MainWindowTest::setSetting(const QString& name, const QVariant& value, const QString& key) {
    settings_->setValue(key, name, value);
}

QVariant MainWindowTest::storedSetting(const QString& name, const QString& key) const {
    // Read the file afresh, as the next start would once this program has ended: the places of
    // closed windows are written then.
    settings_->writePending();
    return platform::SettingsStore(settingsPath()).value(key, name);
}

app::MainWindow& MainWindowTest::start() {
    context_ = std::make_unique<session::AppContext>(session::AppContext{
        programFolder(), *settings_, messages_, dialogs_, shell_, help_, clock_});
    // No program is really started. Each call records its command line joined with spaces and
    // answers programExitCode_.
    context_->runProgram = [this](const QString& program, const QStringList& arguments) {
        programsRun_.append((QStringList{program} + arguments).join(u' '));
        return programExitCode_;
    };
    context_->desktopScheme = &desktopScheme_;
    session_ = std::make_unique<session::Session>(*context_);
    form_ = std::make_unique<app::MainWindow>(*session_);
    shortcuts_ = std::make_unique<app::ShortcutHandler>(*form_, messages_, form_->shortcutHooks());
    QApplication::instance()->installEventFilter(shortcuts_.get());
    // The start-up selector of a first activation is closed with OK, unless a test answers it.
    QPointer<QTimer> selector;
    // The timer is armed before show, so it is already polling when the selector's modal loop
    // starts.
    if (answerStartupPrompt_) {
        selector = whenModal(QStringLiteral("SelForm"), [](QWidget& window) {
            if (auto* ok = window.findChild<QPushButton*>(QStringLiteral("OKButton")))
                ok->click();
        });
    }
    form_->show();
    EXPECT_TRUE(cyclora::testing::activateAndWait(*form_));
    // Deleting through the QPointer gives up a timer that never acted. If the timer already
    // deleted itself, the pointer is null and nothing happens.
    delete selector.data();
    return *form_;
}
