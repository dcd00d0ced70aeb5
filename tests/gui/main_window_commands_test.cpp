// The main window's commands as the user reaches them: toolbar buttons, the chart menu, the Close
// button's picture and the keys of the key table.
#include "main_window_fixture.h"

#include "app/charts/chart_surface.h"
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

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

class CommandsTest : public MainWindowTest {
protected:
    void SetUp() override {
        writeDatabase({s("#My profiles"), s("Anna Berg|07.03.1970|F")});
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
    QTimer closer_;
};

// Every command of the main window: its name, the caption of its menu entry and its hint.
struct CommandCase {
    const char* name;
    const char* text;
    const char* toolTip;
};
const CommandCase commands[] = {
    {"ToolButton1", "&Print Picture (Alt+P)", "Print the chart (Alt+P)"},
    {"ToolButton2", "&Save Picture (Alt+S)", "Save the picture (Alt+S)"},
    {"ToolButton4", nullptr, "Get an exact day information (Alt+D)"},
    {"GetDayinfo1", "Get &day info (Alt+D)", nullptr},
    {"ToolButton6", nullptr, "Check a personal forecast (Alt+F)"},
    {"ToolButton8", nullptr, "Options (Alt+O)"},
    {"ToolButton9", nullptr, "Help (F1 or Alt+H)"},
    {"Copy1", "Copy to clipboard (Ctrl+C)", nullptr},
    {"AddBtn", "Names Database (Alt+E)", "Open Names Database (Alt+E)"},
    {"ChartSettings1", "Charts", nullptr},
    {"ExitBtn", nullptr, "Close the program (ESC)"},
    {"MonthMinus", nullptr, "Previous month (Page Up)"},
    {"DayMinus", nullptr, "Previous day (Left)"},
    {"DayPlus", nullptr, "Next day (Right)"},
    {"MonthPlus", nullptr, "Next month (Page Down)"},
    {"TodayBtn", nullptr, "See today's rhythms (End or Alt+T)"},
    {"DOBBtn", nullptr, "See rhythms at birth (Home or Alt+B)"},
    {"Describe", "Show details", nullptr},
    {"Prompt", "Show startup prompt", nullptr},
};

} // namespace

TEST_F(CommandsTest, EveryCommandHasItsActionAndNoneIsDisabled) {
    for (const CommandCase& c : commands) {
        QAction* action = form().command(c.name);
        ASSERT_NE(action, nullptr) << c.name;
        EXPECT_TRUE(action->isEnabled()) << c.name;
        if (c.text) {
            EXPECT_EQ(action->text(), s(c.text)) << c.name;
        }
        if (c.toolTip) {
            EXPECT_EQ(action->toolTip(), s(c.toolTip)) << c.name;
        }
    }
    // Every button of the window runs its command's action.
    for (QToolButton* button : form().findChildren<QToolButton*>()) {
        if (!button->defaultAction() || button->objectName().isEmpty())
            continue;
        EXPECT_EQ(button->defaultAction()->objectName(), button->objectName());
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    }
}

TEST_F(CommandsTest, ToolbarButtonsShowTheirCaptionsUnderTheirPictures) {
    const std::pair<const char*, const char*> buttons[] = {
        {"ToolButton1", "&Print"}, {"ToolButton2", "&Save"},     {"ToolButton4", "&Day Info"},
        {"ToolButton6", "&Forecast"}, {"ToolButton8", "&Options"}, {"ToolButton9", "&Help"},
    };
    for (const auto& [name, caption] : buttons) {
        auto* button = child<QToolButton>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->defaultAction()->iconText(), s(caption));
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        // A second picture while the mouse is over the button.
        const QIcon icon = button->icon();
        EXPECT_NE(icon.pixmap(32, QIcon::Active).toImage(), icon.pixmap(32, QIcon::Normal).toImage())
            << name;
    }
}

TEST_F(CommandsTest, ChartMenuItemsInOrder_DescribeAlwaysHidden) {
    form().command("Describe")->setVisible(true);
    QWidget* surface = form().chartSurface(ChartPage::Secondary);
    child<QTabWidget>("PageControl")->setCurrentIndex(1);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(120, 40),
                            surface->mapToGlobal(QPoint(120, 40)));
    QTest::mousePress(surface, Qt::RightButton, {}, QPoint(120, 40));
    QApplication::sendEvent(surface, &event);
    auto* menu = child<QMenu>("PopupMenuCommon");
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(form().lastChartX(), 120);

    QStringList items;
    for (QAction* action : menu->actions())
        items << (action->isSeparator() ? s("-") : action->text()) +
                     (action->isVisible() ? s("") : s(" (hidden)"));
    EXPECT_EQ(items, (QStringList{s("Get &day info (Alt+D)"), s("&Print Picture (Alt+P)"),
                                  s("&Save Picture (Alt+S)"), s("Copy to clipboard (Ctrl+C)"),
                                  s("Names Database (Alt+E)"), s("-"), s("Charts"),
                                  s("Show details (hidden)"), s("Show startup prompt")}));
    EXPECT_TRUE(menu->actions()[8]->isCheckable());
    menu->close();
}

TEST_F(CommandsTest, CloseButtonSwapsItsPictureWhileHeld) {
    auto* button = child<QToolButton>("ExitBtn");
    const QImage normal = artwork::toolbarPixmap(artwork::TbClose, false, 1.0).toImage();
    const QImage hot = artwork::toolbarPixmap(artwork::TbClose, true, 1.0).toImage();
    ASSERT_NE(normal, hot);
    auto shown = [&] { return button->icon().pixmap(QSize(32, 32)).toImage().convertToFormat(normal.format()); };
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(shown(), hot);
    button->setDown(false);
    Q_EMIT button->released();
    EXPECT_EQ(shown(), normal);
}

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
        EXPECT_EQ(decision.command, std::string_view(c.command)) << "key " << c.key << " " << c.modifiers;
        EXPECT_EQ(decision.consumed, c.consumed) << "key " << c.key << " " << c.modifiers;
    }
}

TEST_F(CommandsTest, EveryKeyOfTheMainWindowRunsItsCommand) {
    closeWhatOpens();
    for (const KeyBinding& row : keyTable()) {
        if (row.window != "MainForm")
            continue;
        QAction* action = form().command(std::string(row.command).c_str());
        ASSERT_NE(action, nullptr) << row.command;
        Qt::KeyboardModifiers modifiers;
        if (row.condition == KeyCondition::Alt || row.condition == KeyCondition::AltWithoutCtrl)
            modifiers = Qt::AltModifier;
        else if (row.condition == KeyCondition::Ctrl)
            modifiers = Qt::ControlModifier;
        QSignalSpy triggered(action, &QAction::triggered);
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
        QTest::keyClick(form().windowHandle(), static_cast<Qt::Key>(row.key), modifiers);
        EXPECT_EQ(triggered.count(), 1) << row.command << " by key " << row.key;
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
}

TEST_F(CommandsTest, CtrlCAndCtrlInsertCopyTheChart) {
    for (Qt::Key key : {Qt::Key_C, Qt::Key_Insert}) {
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(form().windowHandle(), key, Qt::ControlModifier);
        const QImage copied = QGuiApplication::clipboard()->image();
        EXPECT_EQ(copied.width(), form().chartGeometry().surfaceWidth + 10) << key;
    }
    EXPECT_TRUE(messages_.texts().isEmpty());
}
