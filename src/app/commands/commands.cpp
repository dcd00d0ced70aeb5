// Every command of the main window is one QAction, named after the control that runs it. Its
// toolbar or panel button, its menu entries and the key table all run that one action, so a
// command is enabled, captioned and hinted in one place.
#include "app/main_form.h"

#include "app/help/help_topics.h"
#include "artwork/artwork.h"

#include <QAction>

namespace cyclora::app {

namespace {

struct CommandRow {
    const char* name;
    const char* text;     // menu caption (and the button's, unless iconText is given)
    const char* iconText; // caption under a toolbar picture
    const char* toolTip;
    int image; // toolbar image, or -1
    void (TMainForm::*run)();
};

} // namespace

void TMainForm::buildCommands() {
    const CommandRow rows[] = {
        {"ToolButton1", "&Print Picture (Alt+P)", "&Print", "Print the chart (Alt+P)",
         artwork::TbPrint, &TMainForm::Print2Click},
        {"ToolButton2", "&Save Picture (Alt+S)", "&Save", "Save the picture (Alt+S)",
         artwork::TbSave, &TMainForm::SavePicture1Click},
        {"ToolButton4", "&Day Info", "&Day Info", "Get an exact day information (Alt+D)",
         artwork::TbDayInfo, &TMainForm::ToolButton4Click},
        {"GetDayinfo1", "Get &day info (Alt+D)", nullptr, nullptr, -1,
         &TMainForm::GetDayinfo1Click},
        {"ToolButton6", "&Forecast", "&Forecast", "Check a personal forecast (Alt+F)",
         artwork::TbForecast, &TMainForm::ToolButton6Click},
        {"ToolButton8", "&Options", "&Options", "Options (Alt+O)", artwork::TbOptions,
         &TMainForm::ToolButton8Click},
        {"ToolButton9", "&Help", "&Help", "Help (F1 or Alt+H)", artwork::TbHelp,
         &TMainForm::ToolButton9Click},
        {"Copy1", "Copy to clipboard (Ctrl+C)", nullptr, nullptr, -1, &TMainForm::Copy1Click},
        {"AddBtn", "Names Database (Alt+E)", "&Edit", "Open Names Database (Alt+E)", -1,
         &TMainForm::AddBtnClick},
        {"ChartSettings1", "Charts", nullptr, nullptr, -1, &TMainForm::ChartSettings1Click},
        {"ExitBtn", "Close", "Close", "Close the program (ESC)", artwork::TbClose,
         &TMainForm::ExitBtnClick},
        {"MonthMinus", "<<", nullptr, "Previous month (Page Up)", -1, &TMainForm::MonthMinusClick},
        {"DayMinus", "<", nullptr, "Previous day (Left)", -1, &TMainForm::DayMinusClick},
        {"DayPlus", ">", nullptr, "Next day (Right)", -1, &TMainForm::DayPlusClick},
        {"MonthPlus", ">>", nullptr, "Next month (Page Down)", -1, &TMainForm::MonthPlusClick},
        {"TodayBtn", "&Today", nullptr, "See today's rhythms (End or Alt+T)", -1,
         &TMainForm::TodayBtnClick},
        {"DOBBtn", "DO&B", nullptr, "See rhythms at birth (Home or Alt+B)", -1,
         &TMainForm::DOBBtnClick},
        {"Describe", "Show details", nullptr, nullptr, -1, &TMainForm::DescribeClick},
        {"Prompt", "Show startup prompt", nullptr, nullptr, -1, &TMainForm::PromptClick},
    };
    for (const CommandRow& row : rows) {
        auto* action = new QAction(QString::fromUtf8(row.text), this);
        action->setObjectName(QString::fromUtf8(row.name));
        // Given always, or Qt would derive it from the text and drop the access key.
        action->setIconText(QString::fromUtf8(row.iconText ? row.iconText : row.text));
        if (row.toolTip)
            action->setToolTip(QString::fromUtf8(row.toolTip));
        if (row.image >= 0)
            action->setIcon(artwork::toolbarIcon(row.image));
        connect(action, &QAction::triggered, this, row.run);
    }
    for (const char* checkable : {"Describe", "Prompt"})
        command(checkable)->setCheckable(true);
    command("Describe")->setVisible(false);
}

ShortcutHandler::Hooks TMainForm::shortcutHooks() {
    ShortcutHandler::Hooks hooks;
    hooks.help = [this](const QWidget& active) {
        OpenHelpTopic(helpTopicForWindow(active.objectName()));
    };
    hooks.mainWindowWheel = [this](const QPoint& global, int angleDelta) {
        return FormMouseWheel(global, angleDelta);
    };
    return hooks;
}

QAction* TMainForm::command(const char* name) const {
    return findChild<QAction*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

} // namespace cyclora::app
