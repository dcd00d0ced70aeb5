// The help commands of the main window: the help menu, F1 in every window, the missing help file,
// the About box, and the help windows closed with the main window.
#include "activation.h"
#include "main_window_fixture.h"

#include "app/help/about_box.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

using namespace cyclora;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// CYCLORA_HELP_FILE is a build macro with the path of the built help file. installHelpFile copies
// it when a test needs help present.
const QString builtHelpFile = s(CYCLORA_HELP_FILE);

// Fixture for the help commands. Tests that need the help file install it before calling start().
class HelpTest : public MainWindowTest {
protected:
    void SetUp() override {
        writeTwoGroups();
        // Stores 0 under Main_ShowPrompt and a database path in the program folder before each
        // test starts the program.
        setSetting(s("Main_ShowPrompt"), 0);
        setSetting(s("DB_Name"), programFolder() + s("/db.rec"));
    }
    // The program looks for its help file in its own folder under this name. The missing-file
    // message names this path.
    QString helpFile() const { return programFolder() + s("/pulsenta.chm"); }
    void installHelpFile() { ASSERT_TRUE(QFile::copy(builtHelpFile, helpFile())); }
    // A topic address is the file, then ::/html/, then the page, for example
    // <folder>/pulsenta.chm::/html/Overview.htm.
    QString address(const char* page) const { return helpFile() + s("::/html/") + s(page); }
    // Runs `inside` with the About box once it is shown modally, then closes it with OK.
    void withAboutBox(const std::function<void(QDialog&)>& inside) {
        bool ran = false;
        // Queued before the trigger, so it runs inside the modal loop of the About box. A failed
        // ASSERT only leaves the lambda; ran then stays false.
        QTimer::singleShot(0, &form(), [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            inside(*box);
            ran = true;
            // Clicking OK ends the modal loop, so trigger() returns.
            QTest::mouseClick(box->findChild<QPushButton*>(s("OKButton")), Qt::LeftButton);
        });
        child<QAction>("About2")->trigger();
        EXPECT_TRUE(ran);
    }
};

} // namespace

TEST_F(HelpTest, MenuItemsOpenTheirTopics) {
    installHelpFile();
    start();
    const struct {
        const char* item;
        const char* page;
    } cases[] = {
        {"Index2", "About.htm"},
        {"Gettingstarted2", "GettingStartedNew.htm"},
        {"Theoverview1", "Overview.htm"},
        {"Theory2", "WhatAreBiorhythms.htm"},
    };
    for (const auto& c : cases) {
        // Cleared before each item, so each item must open exactly its own address.
        help_.shown.clear();
        child<QAction>(c.item)->trigger();
        EXPECT_EQ(help_.shown, QStringList{address(c.page)}) << c.item;
    }
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(HelpTest, MenuHasItsCaptionsInOrderAndOpensBelowTheHelpButton) {
    start();
    auto* menu = child<QMenu>("HelpMenu");
    QStringList items;
    for (QAction* action : menu->actions())
        items << action->objectName() + u'=' + (action->isSeparator() ? s("-") : action->text());
    EXPECT_EQ(items, (QStringList{s("Index2=Help (F1)"), s("Gettingstarted2=Getting started"),
                                  s("Theoverview1=The overview"), s("Theory2=Theory"), s("N4=-"),
                                  s("About2=About")}));

    ASSERT_TRUE(child<QAction>("ToolButton9")->isEnabled());
    // Alt+H opens the menu. It opens under the help button, its left edge at the button's left and
    // its top at the toolbar's last row of pixels.
    QTest::keyClick(form().windowHandle(), Qt::Key_H, Qt::AltModifier);
    ASSERT_TRUE(menu->isVisible());
    auto* button = child<QToolButton>("ToolButton9");
    auto* toolBar = child<QToolBar>("ToolBar1");
    EXPECT_EQ(menu->geometry().left(), button->mapToGlobal(QPoint(0, 0)).x());
    EXPECT_EQ(menu->geometry().top(), toolBar->mapToGlobal(QPoint(0, toolBar->height() - 1)).y());
    menu->close();

    // The toolbar button runs the same command.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(menu->isVisible());
    menu->close();
}

TEST_F(HelpTest, MissingHelpFileIsNamedAndNothingOpens) {
    start();
    messages_.clear();
    // No help file is installed. Four items plus F1 give five identical messages naming the full
    // path, and the help hook is never called.
    for (const char* item : {"Index2", "Gettingstarted2", "Theoverview1", "Theory2"})
        child<QAction>(item)->trigger();
    QTest::keyClick(form().windowHandle(), Qt::Key_F1);
    EXPECT_EQ(messages_.texts(), QStringList(5, s("Help file not found\n") + helpFile()));
    EXPECT_TRUE(help_.shown.isEmpty());
}

// F1 picks the topic by the active window's object name. Unknown names, the empty one included,
// fall back to the overview; the help window gets an anchor.
TEST_F(HelpTest, F1OpensTheTopicOfTheActiveWindow) {
    installHelpFile();
    start();
    QTest::keyClick(form().windowHandle(), Qt::Key_F1);
    EXPECT_EQ(help_.shown, QStringList{address("Overview.htm")});

    const struct {
        const char* window;
        const char* page;
    } cases[] = {
        {"DayInfo", "GetDayInfo.htm"},        {"FindDays", "CreateReport.htm"},
        {"EditDBForm", "SaveYourName.htm"},   {"NewGroupForm", "SaveYourName.htm"},
        {"NewPersForm", "SaveYourName.htm"},  {"SelectGroupForm", "SaveYourName.htm"},
        {"SelForm", "GettingStartedNew.htm"}, {"AboutBox", "Overview.htm"},
        {"CColors", "Overview.htm"},          {"", "Overview.htm"},
        {"HelpWindow", "About.htm#helpwindow"},
    };
    for (const auto& c : cases) {
        // A plain dialog with only the name set is enough, so the topic depends on the object name
        // alone.
        QDialog other(&form());
        other.setObjectName(s(c.window));
        other.show();
        ASSERT_TRUE(cyclora::testing::activateAndWait(other)) << c.window;
        help_.shown.clear();
        QTest::keyClick(other.windowHandle(), Qt::Key_F1);
        // Joining with | shows any extra address in a failure message.
        EXPECT_EQ(help_.shown.join(u'|').toStdString(), address(c.page).toStdString()) << c.window;
    }
}

TEST_F(HelpTest, AboutBoxShowsTheProductAndItsLinksOpenThroughTheShell) {
    start();
    withAboutBox([&](QDialog& box) {
        EXPECT_EQ(box.objectName(), s("AboutBox"));
        EXPECT_EQ(box.windowTitle(), s(" About"));
        EXPECT_EQ(box.size(), QSize(298, 222));
        EXPECT_EQ(box.findChild<QLabel*>(s("ProductName"))->text(), s(" Cyclora v2.40"));
        EXPECT_EQ(box.findChild<QLabel*>(s("Version"))->text(), s("Freeware"));
        auto* ok = box.findChild<QPushButton*>(s("OKButton"));
        EXPECT_TRUE(ok->isDefault());
        // Every focusable control needs an accessible name or a text property a screen reader can
        // use.
        for (QWidget* control : box.findChildren<QWidget*>()) {
            if (control->focusPolicy() == Qt::NoFocus)
                continue;
            const QString name = control->accessibleName().isEmpty()
                                     ? control->property("text").toString()
                                     : control->accessibleName();
            EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString();
        }
        // Both links go to the shell hook. Nothing reaches the help hook.
        QTest::mouseClick(box.findChild<QToolButton*>(s("MailLink")), Qt::LeftButton);
        QTest::mouseClick(box.findChild<QToolButton*>(s("WebLink")), Qt::LeftButton);
    });
    EXPECT_EQ(shell_.opened,
              (QStringList{s("mailto:support@wexlo.com"), s("https://www.wexlo.com/cyclora")}));
    EXPECT_TRUE(help_.shown.isEmpty());
}

TEST_F(HelpTest, AboutBoxClosesWithEnterAndKeepsItsPlace) {
    const QString key = s("SOFTWARE\\Wexlo\\Cyclora\\AboutBox");
    // The stored place is used when the box is shown. Enter closes it through the default OK
    // button, and the moved place is stored without a Height.
    setSetting(s("Top"), 120, key);
    setSetting(s("Left"), 140, key);
    start();
    QPoint shownAt;
    bool ran = false;
    QTimer::singleShot(0, &form(), [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        shownAt = box->pos();
        box->move(150, 160);
        ran = true;
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
    child<QAction>("About2")->trigger();
    ASSERT_TRUE(ran);
    EXPECT_EQ(shownAt, QPoint(140, 120));
    EXPECT_EQ(storedSetting(s("Top"), key).toInt(), 160);
    EXPECT_EQ(storedSetting(s("Left"), key).toInt(), 150);
    EXPECT_FALSE(storedSetting(s("Height"), key).isValid());
    // Reused, not made again.
    EXPECT_EQ(form().findChildren<app::AboutBox*>().size(), 1);
    withAboutBox([](QDialog&) {});
    EXPECT_EQ(form().findChildren<app::AboutBox*>().size(), 1);
}

TEST_F(HelpTest, ClosingTheMainWindowClosesTheHelpWindows) {
    start();
    EXPECT_EQ(help_.closeAllCount, 0);
    // Closing the main window asks the help hook to close all help windows exactly once.
    form().close();
    EXPECT_EQ(help_.closeAllCount, 1);
}
