// How the user reaches the main window's commands: none disabled, every key of the key table, the
// chart menu on a right click, the buttons' hot pictures and the Close button's picture swap.
#include "activation.h"
#include "main_window_fixture.h"

#include "app/chart_surface.h"
#include "app/commands/key_table.h"
#include "artwork/artwork.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

using namespace cyclora;
using namespace cyclora::app;
using namespace cyclora::charts;

namespace {

// Turns a UTF-8 C string into a QString.
QString s(const char* text) { return QString::fromUtf8(text); }

class ReachTest : public MainWindowTest {
protected:
    void SetUp() override {
        writeTwoGroups();
        // The startup prompt is switched off before start(), so no prompt window stands over the
        // tests.
        setSetting(s("Main_ShowPrompt"), 0);
        start();
    }
    // Closes whatever modal window or menu a command opens, so every command can run.
    void closeWhatOpens() {
        closer_.setInterval(20);
        QObject::connect(&closer_, &QTimer::timeout, &closer_, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        closer_.start();
    }
    // Timer behind closeWhatOpens. As a member it lives as long as the fixture.
    QTimer closer_;
};

// Every command of the main window, by the name of its control.
const char* const commands[] = {
    "ToolButton1", "ToolButton2", "ToolButton4", "GetDayinfo1", "ToolButton6",
    "ToolButton8", "ToolButton9", "Copy1",       "AddBtn",      "ChartSettings1",
    "ExitBtn",     "MonthMinus",  "DayMinus",    "DayPlus",     "MonthPlus",
    "TodayBtn",    "DOBBtn",      "Describe",    "Prompt",      "CompareWith1",
};

} // namespace

TEST_F(ReachTest, EveryCommandHasItsActionAndNoneIsDisabled) {
    for (const char* name : commands) {
        // Every listed control name must match an action, and each must be enabled except
        // ShowDetails.
        QAction* action = commandNamed(name);
        ASSERT_NE(action, nullptr) << name;
        // "Show details" is never shown, and Qt disables a hidden action.
        if (action != &form().command(app::Command::ShowDetails)) {
            EXPECT_TRUE(action->isEnabled()) << name;
        }
    }
    // Every button of the window runs its command's action.
    for (QToolButton* button : form().findChildren<QToolButton*>()) {
        // Skips buttons with no default action or no name, since the match below needs both.
        if (!button->defaultAction() || button->objectName().isEmpty())
            continue;
        EXPECT_EQ(button->defaultAction()->objectName(), button->objectName());
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    }
}

TEST_F(ReachTest, ToolbarButtonsHaveHotPictures) {
    for (const char* name : {"ToolButton1", "ToolButton2", "ToolButton4", "ToolButton6",
                             "ToolButton8", "ToolButton9"}) {
        auto* button = child<QToolButton>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        // A second picture while the mouse is over the button.
        const QIcon icon = button->icon();
        // The icon's Active mode, used while the mouse is over the button, must give a different
        // 32-pixel picture than its Normal mode.
        EXPECT_NE(icon.pixmap(32, QIcon::Active).toImage(),
                  icon.pixmap(32, QIcon::Normal).toImage())
            << name;
    }
}

TEST_F(ReachTest, RightClickOnAChartOpensTheChartMenu) {
    // Details is made visible first, so the test can see the menu hide it.
    form().command(app::Command::ShowDetails).setVisible(true);
    child<QTabWidget>("PageControl")->setCurrentIndex(1);
    QWidget* surface = &form().chartSurface(RhythmFamily::Secondary);
    // The context menu event is sent by hand, because QTest's press delivers only the mouse event
    // to the widget. The menu is expected to open, with lastChartX recording x = 120.
    QTest::mousePress(surface, Qt::RightButton, {}, QPoint(120, 40));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(120, 40),
                            surface->mapToGlobal(QPoint(120, 40)));
    QApplication::sendEvent(surface, &event);
    auto* menu = child<QMenu>("PopupMenuCommon");
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(form().lastChartX(), 120);
    EXPECT_FALSE(form().command(app::Command::ShowDetails).isVisible());
    EXPECT_TRUE(form().command(app::Command::Copy).isVisible());
    menu->close();
}

TEST_F(ReachTest, CloseButtonSwapsItsPictureWhileHeld) {
    auto* button = child<QToolButton>("ExitBtn");
    const QImage normal = artwork::toolbarPixmap(artwork::TbClose, false, 1.0).toImage();
    const QImage hot = artwork::toolbarPixmap(artwork::TbClose, true, 1.0).toImage();
    ASSERT_NE(normal, hot);
    // Converts to the reference's format, so a format difference alone cannot make the images
    // compare unequal.
    auto shown = [&] {
        return button->icon().pixmap(QSize(32, 32)).toImage().convertToFormat(normal.format());
    };
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(shown(), hot);
    // Only a press was sent, so the button is released by hand: its down state is cleared and
    // released is emitted. The normal picture must then return.
    button->setDown(false);
    Q_EMIT button->released();
    EXPECT_EQ(shown(), normal);
}

// decideKey gives, for a window name, key and modifiers, the command to run ("" for none) and
// whether the key is consumed. Alt+C alone runs ToolButton6, but with Ctrl added it runs Copy1. A
// plain C or P is consumed without running anything. Insert without Ctrl, Alt+A and 1 pass on to
// the focused control.
TEST(KeyTable, MainWindowRows) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* command; // "" when nothing runs
        bool consumed;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Case cases[] = {
        {Qt::Key_PageUp, none, "MonthMinus", true},
        {Qt::Key_PageDown, none, "MonthPlus", true},
        {Qt::Key_End, none, "TodayBtn", true},
        {Qt::Key_Home, none, "DOBBtn", true},
        {Qt::Key_Left, none, "DayMinus", true},
        {Qt::Key_Right, shift, "DayPlus", true}, // Shift is ignored
        {Qt::Key_Insert, ctrl, "Copy1", true},
        {Qt::Key_Insert, none, "", false}, // reaches the focused control
        {Qt::Key_B, alt, "DOBBtn", true},
        {Qt::Key_C, ctrl, "Copy1", true},
        {Qt::Key_C, alt, "ToolButton6", true},
        {Qt::Key_C, alt | ctrl, "Copy1", true},
        {Qt::Key_C, none, "", true}, // does nothing and is consumed
        {Qt::Key_D, alt, "ToolButton4", true},
        {Qt::Key_E, alt, "AddBtn", true},
        {Qt::Key_F, alt, "ToolButton6", true},
        {Qt::Key_H, alt, "ToolButton9", true},
        {Qt::Key_M, alt, "CompareWith1", true},
        {Qt::Key_O, alt, "ToolButton8", true},
        {Qt::Key_P, alt, "ToolButton1", true},
        {Qt::Key_S, alt, "ToolButton2", true},
        {Qt::Key_T, alt, "TodayBtn", true},
        {Qt::Key_P, none, "", true},
        {Qt::Key_S, shift, "", true},
        {Qt::Key_A, alt, "", false},
        {Qt::Key_1, none, "", false},
    };
    for (const Case& c : cases) {
        const KeyDecision decision = decideKey("MainForm", c.key, c.modifiers);
        EXPECT_EQ(decision.command, std::string_view(c.command))
            << "key " << c.key << " " << c.modifiers;
        EXPECT_EQ(decision.consumed, c.consumed) << "key " << c.key << " " << c.modifiers;
    }
}

TEST_F(ReachTest, EveryKeyOfTheMainWindowRunsItsCommand) {
    // The editor asks "Save changes?" when it is closed: No lets it go.
    messages_.setDefaultAnswer(platform::MessageAnswer::No);
    closeWhatOpens();
    for (const KeyBinding& row : keyTable()) {
        if (row.window != "MainForm")
            continue;
        QAction* action = commandNamed(std::string(row.command).c_str());
        ASSERT_NE(action, nullptr) << row.command;
        // A default QFlags is NoModifier. Alt and AltWithoutCtrl rows get Alt, Ctrl rows get Ctrl,
        // and any other condition is sent with no modifier.
        Qt::KeyboardModifiers modifiers;
        if (row.condition == KeyCondition::Alt || row.condition == KeyCondition::AltWithoutCtrl)
            modifiers = Qt::AltModifier;
        else if (row.condition == KeyCondition::Ctrl)
            modifiers = Qt::ControlModifier;
        // The spy is made before the key, so it counts only this row's trigger, which must happen
        // exactly once.
        QSignalSpy triggered(action, &QAction::triggered);
        // The form is made active before each key, because a previous command may have left
        // another window active.
        ASSERT_TRUE(cyclora::testing::activateAndWait(form()));
        QTest::keyClick(form().windowHandle(), static_cast<Qt::Key>(row.key), modifiers);
        EXPECT_EQ(triggered.count(), 1) << row.command << " by key " << row.key;
        // A popup left open would take the next key, so it is closed here.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
}

TEST_F(ReachTest, CtrlCAndCtrlInsertCopyTheChart) {
    for (Qt::Key key : {Qt::Key_C, Qt::Key_Insert}) {
        // The clipboard is cleared first, so an older image cannot pass the check. Both Ctrl+C and
        // Ctrl+Insert must copy an image as wide as the chart surface plus 10, without showing any
        // message.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(form().windowHandle(), key, Qt::ControlModifier);
        const QImage copied = QGuiApplication::clipboard()->image();
        EXPECT_EQ(copied.width(), form().chartGeometry().surfaceWidth + 10) << key;
    }
    EXPECT_TRUE(messages_.texts().isEmpty());
}
