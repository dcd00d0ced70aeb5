// The main window's command table: caption, hint, picture and handler of every command, in the
// order of the Command enum, so a command is enabled, captioned and hinted in one place.
#include "app/chart_surface.h"
#include "app/help/help_topics.h"
#include "app/main_window.h"
#include "artwork/artwork.h"
#include "session/session.h"

#include <QAction>
#include <QApplication>

namespace cyclora::app {

namespace {

struct CommandRow {
    Command command;
    const char* text;     // menu caption (and the button's, unless iconText is given)
    const char* iconText; // caption under a toolbar picture
    const char* toolTip;
    int image; // toolbar image, or -1
    void (MainWindow::*run)();
};

} // namespace

void MainWindow::buildCommands() {
    using enum Command;
    // Each action is stored by row.command, not by its place in this list, and the static_assert
    // only counts rows, so each Command must appear exactly once for every slot of commands_ to be
    // filled.
    const CommandRow rows[] = {
        {Print, "&Print Picture (Alt+P)", "&Print", "Print the chart (Alt+P)", artwork::TbPrint,
         &MainWindow::printChart},
        {SavePicture, "&Save Picture (Alt+S)", "&Save", "Save the picture (Alt+S)", artwork::TbSave,
         &MainWindow::saveChartPicture},
        {DayInfo, "&Day Info", "&Day Info", "Get an exact day information (Alt+D)",
         artwork::TbDayInfo, nullptr},
        {DayInfoAtPointer, "Get &day info (Alt+D)", nullptr, nullptr, -1,
         &MainWindow::openDayInfoAtPointer},
        {Forecast, "&Forecast", "&Forecast", "Check a personal forecast (Alt+F)",
         artwork::TbForecast, &MainWindow::openForecast},
        {Options, "&Options", "&Options", "Options (Alt+O)", artwork::TbOptions,
         &MainWindow::popUpOptionsMenu},
        {Help, "&Help", "&Help", "Help (F1 or Alt+H)", artwork::TbHelp, &MainWindow::popUpHelpMenu},
        {Copy, "Copy to clipboard (Ctrl+C)", nullptr, nullptr, -1, &MainWindow::copyChart},
        {NamesDatabase, "Names Database (Alt+E)", "&Edit", "Open Names Database (Alt+E)", -1,
         &MainWindow::openNamesEditor},
        {ChartSettings, "Charts", nullptr, nullptr, -1, &MainWindow::openChartSettings},
        {Close, "Close", "Close", "Close the program (ESC)", artwork::TbClose, nullptr},
        {MonthBack, "<<", nullptr, "Previous month (Page Up)", -1, nullptr},
        {DayBack, "<", nullptr, "Previous day (Left)", -1, nullptr},
        {DayForward, ">", nullptr, "Next day (Right)", -1, nullptr},
        {MonthForward, ">>", nullptr, "Next month (Page Down)", -1, nullptr},
        {Today, "&Today", nullptr, "See today's rhythms (End or Alt+T)", -1, &MainWindow::goToday},
        {BirthDate, "DO&B", nullptr, "See rhythms at birth (Home or Alt+B)", -1,
         &MainWindow::goBirthDate},
        {ShowDetails, "Show details", nullptr, nullptr, -1, nullptr},
        {ShowStartupPrompt, "Show startup prompt", nullptr, nullptr, -1, nullptr},
        {CompareWith, "Co&mpare with...\tAlt+M", "Compare with...", nullptr, -1,
         &MainWindow::openCompatibility},
        {RemindCriticalDays, "Remind me of critical days", nullptr, nullptr, -1,
         &MainWindow::toggleReminders},
        {AppearanceSystem, "System", nullptr, nullptr, -1, nullptr},
        {AppearanceLight, "Light", nullptr, nullptr, -1, nullptr},
        {AppearanceDark, "Dark", nullptr, nullptr, -1, nullptr},
    };
    // Adding a Command without a row, or a row without a Command, stops the build here.
    static_assert(std::size(rows) == commandCount);
    for (const CommandRow& row : rows) {
        // The window parents each action, so Qt deletes the actions with it; commands_ only keeps
        // pointers.
        auto* action = new QAction(QString::fromUtf8(row.text), this);
        // The objectName is the command's name: the key table names its commands the same way, and
        // the shortcut handler finds the action with findChild on that name, so a key reaches a
        // command only through this name.
        const std::string_view name = commandName(row.command);
        action->setObjectName(
            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        // Given always, or Qt would derive it from the text and drop the access key.
        action->setIconText(QString::fromUtf8(row.iconText ? row.iconText : row.text));
        // Without a tooltip of its own, Qt shows one made from the icon text.
        if (row.toolTip)
            action->setToolTip(QString::fromUtf8(row.toolTip));
        if (row.image >= 0)
            action->setIcon(artwork::toolbarIcon(row.image));
        if (row.run)
            connect(action, &QAction::triggered, this, row.run);
        commands_[static_cast<std::size_t>(row.command)] = action;
    }
    // DayInfo and the four date moves need arguments, so they are connected here with lambdas
    // instead of a run pointer.
    connect(&command(DayInfo), &QAction::triggered, this,
            [this] { openDayInfo(charts::calculationColumn); });
    // Close goes straight to QWidget::close; the "Exit now?" question is asked only by the
    // shortcut handler's Escape key, not by this command.
    connect(&command(Close), &QAction::triggered, this, &QWidget::close);
    connect(&command(MonthBack), &QAction::triggered, this, [this] { moveMonths(-1); });
    connect(&command(DayBack), &QAction::triggered, this, [this] { moveDays(-1); });
    connect(&command(DayForward), &QAction::triggered, this, [this] { moveDays(1); });
    connect(&command(MonthForward), &QAction::triggered, this, [this] { moveMonths(1); });
    // QAction has toggled the check mark already; a click counts as the selector's showing.
    connect(&command(ShowStartupPrompt), &QAction::triggered, this,
            [this] { promptShown_ = true; });
    // Showing details only repaints the chart of the session's current page.
    connect(&command(ShowDetails), &QAction::triggered, this,
            [this] { chartSurface(session_.page()).update(); });
    // Made checkable after the connections: QAction flips the check mark before it emits
    // triggered, so toggleReminders already reads the new state when it runs.
    for (Command checkable : {ShowDetails, ShowStartupPrompt, RemindCriticalDays})
        command(checkable).setCheckable(true);
    // Hidden, yet still checkable and connected.
    command(ShowDetails).setVisible(false);
    // Runs last, once every action of the table is in commands_.
    buildAppearanceCommands();
}

// The lambdas capture this, so the handler may call these hooks only while the main window lives.
ShortcutHandler::Hooks MainWindow::shortcutHooks() {
    ShortcutHandler::Hooks hooks;
    // The topic is chosen by the active window's objectName, the same name the key table uses.
    hooks.help = [this](const QWidget& active) {
        openHelp(helpTopicForWindow(active.objectName()));
    };
    // Returning handleWheel's result lets the filter swallow the wheel event only when it moved
    // the date.
    hooks.mainWindowWheel = [this](const QPoint& global, int angleDelta) {
        return handleWheel(global, angleDelta);
    };
    return hooks;
}

} // namespace cyclora::app
