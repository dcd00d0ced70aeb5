// Every command is one action: its button and its menu entries run the same QAction.
#include "main_window_fixture.h"

#include <QAction>
#include <QDateEdit>
#include <QMenu>
#include <QToolButton>

using namespace cyclora;

namespace {

// Turns a UTF-8 C string into a QString for comparisons against widget text.
QString s(const char* text) { return QString::fromUtf8(text); }

// The group data and the main settings are written before start(), so the window opens with them
// already in place.
class CommandsTest : public MainWindowTest {
protected:
    void SetUp() override {
        writeTwoGroups();
        storeMainSettings();
        start();
    }
    // Lists a menu's actions by object name, in order, with "-" for each separator. This lets one
    // comparison check both which commands a menu holds and how they are grouped.
    QStringList menuCommands(const char* menuName) {
        QStringList names;
        for (QAction* action : child<QMenu>(menuName)->actions())
            names << (action->isSeparator() ? s("-") : action->objectName());
        return names;
    }
};

} // namespace

// A button shows its action's iconText and toolTip. The action is found by the button's own object
// name, and it must be the same object the button uses as its default action.
TEST_F(CommandsTest, ButtonsRunTheirCommandsAction) {
    struct Case {
        const char* button;
        const char* iconText;
        const char* toolTip;
    };
    const Case cases[] = {
        {"ToolButton1", "&Print", "Print the chart (Alt+P)"},
        {"ToolButton2", "&Save", "Save the picture (Alt+S)"},
        {"ToolButton4", "&Day Info", "Get an exact day information (Alt+D)"},
        {"ToolButton6", "&Forecast", "Check a personal forecast (Alt+F)"},
        {"ToolButton8", "&Options", "Options (Alt+O)"},
        {"ToolButton9", "&Help", "Help (F1 or Alt+H)"},
        {"AddBtn", "&Edit", "Open Names Database (Alt+E)"},
        {"ExitBtn", "Close", "Close the program (ESC)"},
        {"MonthMinus", "<<", "Previous month (Page Up)"},
        {"DayMinus", "<", "Previous day (Left)"},
        {"DayPlus", ">", "Next day (Right)"},
        {"MonthPlus", ">>", "Next month (Page Down)"},
        {"TodayBtn", "&Today", "See today's rhythms (End or Alt+T)"},
        {"DOBBtn", "DO&B", "See rhythms at birth (Home or Alt+B)"},
    };
    for (const Case& c : cases) {
        auto* button = child<QToolButton>(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        QAction* action = commandNamed(c.button);
        ASSERT_NE(action, nullptr) << c.button;
        EXPECT_EQ(button->defaultAction(), action) << c.button;
        EXPECT_EQ(button->text(), s(c.iconText)) << c.button;
        EXPECT_EQ(button->toolTip(), s(c.toolTip)) << c.button;
        // Enabling is done once, on the action.
        action->setEnabled(false);
        EXPECT_FALSE(button->isEnabled()) << c.button;
        action->setEnabled(true);
        EXPECT_TRUE(button->isEnabled()) << c.button;
    }
}

// The chart menu holds the very QActions the buttons use (ToolButton1, AddBtn, …), plus menu-only
// commands after the separator. Describe appears here even though it is never shown.
TEST_F(CommandsTest, MenuEntriesAreTheButtonsActions) {
    EXPECT_EQ(menuCommands("PopupMenuCommon"),
              (QStringList{s("GetDayinfo1"), s("CompareWith1"), s("ToolButton1"), s("ToolButton2"), s("Copy1"),
                           s("AddBtn"), s("-"), s("ChartSettings1"), s("Describe"), s("Prompt")}));
    EXPECT_EQ(menuCommands("OptionsMenu"),
              (QStringList{s("ChartSettings1"), s("Describe"), s("Prompt"), s("Remind"),
                           s("Appearance")}));
    struct Caption {
        const char* command;
        const char* text;
    };
    // These are the actions' text() values, which differ from the buttons' iconText. "\tAlt+M"
    // puts the shortcut in the menu's shortcut column, while the others carry the key inside
    // parentheses.
    const Caption captions[] = {
        {"GetDayinfo1", "Get &day info (Alt+D)"},
        {"CompareWith1", "Co&mpare with...\tAlt+M"},
        {"ToolButton1", "&Print Picture (Alt+P)"},
        {"ToolButton2", "&Save Picture (Alt+S)"},
        {"Copy1", "Copy to clipboard (Ctrl+C)"},
        {"AddBtn", "Names Database (Alt+E)"},
        {"ChartSettings1", "Charts"},
        {"Describe", "Show details"},
        {"Prompt", "Show startup prompt"},
        {"Remind", "Remind me of critical days"},
    };
    for (const Caption& c : captions)
        EXPECT_EQ(commandNamed(c.command)->text(), s(c.text)) << c.command;
}

TEST_F(CommandsTest, TheDetailsEntryIsNeverShown) {
    // The Details entry is forced visible, and opening the chart menu must hide it again.
    form().command(app::Command::ShowDetails).setVisible(true);
    auto* menu = child<QMenu>("PopupMenuCommon");
    menu->popup(QPoint(10, 10));
    EXPECT_FALSE(form().command(app::Command::ShowDetails).isVisible());
    menu->close();
}

TEST_F(CommandsTest, ADateButtonRunsItsAction) {
    // DayForward from 5 May gives 6 May. BirthDate then jumps to 7 March 1970, the birth date in
    // the fixture's data.
    child<QDateEdit>("CDate")->setDate(QDate(2026, 5, 5));
    form().command(app::Command::DayForward).trigger();
    EXPECT_EQ(session().calculationDate(), QDate(2026, 5, 6));
    form().command(app::Command::BirthDate).trigger();
    EXPECT_EQ(session().calculationDate(), QDate(1970, 3, 7));
}
