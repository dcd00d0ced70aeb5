#pragma once
// The program's main window: a view of the session.
//
// Data flow: the window is made around a Session, reads the stored settings into it, sets up and
// loads the names database and selects the remembered person. From then on every control writes
// to the session (a date button sets the date, the person list selects a person) and the session
// tells everyone what changed: the chart pages repaint, the lists and the date box follow, the
// other windows update themselves. Closing writes the settings back from the session.
//
// Every command is one QAction in an enum-indexed table (commands.cpp), run by its buttons, its
// menu entries and the key table alike. The parts live in their own files: the controls
// (main_window_layout.cpp), person selection, date navigation, the windows it opens
// (open_windows.cpp), picture output and the help menu.
#include "app/commands/command.h"
#include "app/commands/shortcut_handler.h"
#include "appearance/colour_scheme.h"
#include "charts/chart_geometry.h"
#include "charts/chart_painter.h"
#include "charts/chart_picture.h"
#include "engine/rhythms.h"
#include "help_viewer/help_topic.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <optional>

class QAction;
class QComboBox;
class QDate;
class QDateEdit;
class QGroupBox;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace cyclora::session {
class Session;
class GroupListModel;
class PersonListModel;
} // namespace cyclora::session
namespace cyclora::appearance {
class ChartSettingsWindow;
}
namespace cyclora::compatibility {
class CompatibilityWindow;
}
namespace cyclora::dayinfo {
class DayInfoWindow;
}
namespace cyclora::forecast::ui {
class ForecastWindow;
}
namespace cyclora::namesdb::ui {
class NamesEditor;
class StartupSelector;
} // namespace cyclora::namesdb::ui

namespace cyclora::app {

class AboutBox;
class ChartSurface;

class MainWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)
public:
    // The objectNames the settings, the key table and the help topics know the window by.
    static constexpr char windowName[] = "MainForm";
    static constexpr char personListName[] = "PName";
    static constexpr char groupListName[] = "Group1";
    static constexpr char dateBoxName[] = "CDate";
    static constexpr char pagesName[] = "PageControl";
    static constexpr char chartMenuName[] = "PopupMenuCommon";
    static constexpr char optionsMenuName[] = "OptionsMenu";
    static constexpr char helpMenuName[] = "HelpMenu";
    static constexpr char appearanceMenuName[] = "AppearanceMenu";

    explicit MainWindow(session::Session& session, QWidget* parent = nullptr);
    ~MainWindow() override;

    session::Session& session() const { return session_; }
    QAction& command(Command command) const { return *commands_[static_cast<int>(command)]; }
    const charts::ChartGeometry& chartGeometry() const { return geometry_; }
    ChartSurface& chartSurface(engine::RhythmFamily page) const;
    // The x of the last mouse press on a chart.
    int lastChartX() const { return lastChartX_; }
    QString statusPanelText(int panel) const; // panels 1..4
    // The day info window, made on first use.
    dayinfo::DayInfoWindow& dayInfo();
    // The compatibility window, made on first use.
    compatibility::CompatibilityWindow& compatibilityWindow();

    // The day info window of a person and day named on the command line (--day-info), as a
    // reminder's notification asks for it; false after telling the user what was not found.
    bool openDayInfoFor(const QString& group, const QString& person, const QDate& date);

    // Wheel over the chart page area while active: true when handled.
    bool handleWheel(const QPoint& global, int angleDelta);
    // What the application-wide key handler asks of this window.
    ShortcutHandler::Hooks shortcutHooks();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void startUp();
    void saveAtClose();
    void onActivated();
    void updateGeometry();
    void computeGeometry();
    charts::ChartInput chartInput() const;

    void buildCommands();
    void buildLayout();
    void buildToolBar();
    void buildChartPages();
    void buildLowerPanel();
    void buildStatusBar();
    void buildMenus();
    void buildHelpMenu();
    void subscribe();

    // The controls follow the session.
    void showDate();
    void showPerson();
    void showPage();

    // Date navigation.
    void goToday();
    void goBirthDate();
    void moveDays(int days);
    void moveMonths(int months);

    // Commands.
    void openNamesEditor();
    void showStartupSelector();
    void openForecast();
    void popUpOptionsMenu();
    void popUpHelpMenu();
    void openHelp(help::HelpTopic topic);
    void openAbout();
    void openChartSettings();
    void openDayInfo(int dayOffset);
    void openDayInfoAtPointer();
    void openCompatibility();
    void chartPressed(QMouseEvent* event);
    charts::PictureSource pictureSource() const;
    void printChart();
    void saveChartPicture();
    void copyChart();
    // Critical-day reminders: the Options menu's switch and the status line of the next one.
    void toggleReminders();
    void showNextCriticalDay();
    // Light or dark: the Options menu's "Appearance", stored as chosen, and the desktop's wish
    // when the choice is to follow it.
    void buildAppearanceCommands();
    void chooseColourScheme(appearance::SchemeChoice choice);
    void followColourScheme();

    session::Session& session_;
    std::array<QAction*, commandCount> commands_{};
    int lastChartX_ = 0;
    int wheelDelta_ = 0;
    bool promptShown_ = false;
    charts::ChartGeometry geometry_;
    charts::ChartImages chartImages_;
    std::optional<charts::ChartPicture> picture_;

    QToolBar* toolBar_ = nullptr;
    QTabWidget* pages_ = nullptr;
    std::array<ChartSurface*, engine::rhythmFamilyCount> surfaces_{};
    QComboBox* personList_ = nullptr;
    QComboBox* groupList_ = nullptr;
    session::GroupListModel* groups_ = nullptr;
    session::PersonListModel* persons_ = nullptr;
    QGroupBox* personBox_ = nullptr;
    QDateEdit* dateBox_ = nullptr;
    QToolButton* closeButton_ = nullptr;
    QToolButton* optionsButton_ = nullptr;
    QToolButton* helpButton_ = nullptr;
    std::array<QLabel*, 4> statusPanels_{};
    QMenu* chartMenu_ = nullptr;
    QMenu* optionsMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QMenu* appearanceMenu_ = nullptr;
    appearance::SchemeChoice schemeChoice_ = appearance::SchemeChoice::System;

    // Windows made on first use and kept for the run; the parent (this window) owns them.
    QPointer<dayinfo::DayInfoWindow> dayInfo_;
    QPointer<compatibility::CompatibilityWindow> compatibility_;
    QPointer<forecast::ui::ForecastWindow> forecast_;
    QPointer<appearance::ChartSettingsWindow> chartSettings_;
    QPointer<namesdb::ui::NamesEditor> namesEditor_;
    QPointer<namesdb::ui::StartupSelector> startupSelector_;
    QPointer<AboutBox> aboutBox_;
};

} // namespace cyclora::app
