#pragma once
// TMainForm: the program's main window and the coordinator of its parts.
//
// Data flow: creation reads the settings and the chart attributes from the settings store, sets
// up and loads the names database, restores the remembered group and person and sets the
// calculation date to today. Every change of date, person or attributes ends in RedrawChart,
// which repaints the shown page from the calculation date, birthDate and chartAttributes through
// the chart painter and tells the other windows. Closing writes the settings and the window
// position back.
//
// The other windows see this one only as shared::SharedState. Every command is one QAction
// (commands.cpp), run by its buttons, its menu entries and the key table alike. The parts live in
// their own files: layout (main_form_layout.cpp), person selection (person_selection.cpp), date
// navigation (date_navigation.cpp), the charts (charts/), the keys (commands/), and the opening
// of the day info window (open_day_info.cpp).
#include "app/charts/chart_geometry.h"
#include "app/charts/chart_painter.h"
#include "app/commands/shortcut_handler.h"
#include "app/picture/chart_picture.h"
#include "appearance/chart_attributes.h"
#include "engine/date.h"
#include "namesdb/names_database.h"
#include "shared_state/shared_state.h"

#include <QDate>
#include <QIcon>
#include <QList>
#include <QMainWindow>

#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;
class QWidget;

namespace cyclora::appearance {
class TCColors;
}
namespace cyclora::dayinfo {
class TDayInfo;
}
namespace cyclora::forecast::ui {
class TFindDays;
}
namespace cyclora::namesdb::ui {
class TEditDBForm;
class TSelForm;
} // namespace cyclora::namesdb::ui

namespace cyclora::app {

using shared::AppContext;
class ChartSurface;
class TAboutBox;

class TMainForm final : public QMainWindow, public shared::SharedState {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMainForm)
public:
    explicit TMainForm(AppContext& context, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Shared state the other windows read.
    AppContext& context() override { return context_; }
    shared::StateNotifier& notifier() override { return notifier_; }
    QDate calculationDate() const override;
    engine::Date birthDate() const override { return birthDate_; }
    QString selectedPersonName() const override;
    int selectedGroupIndex() const override;
    int selectedPersonIndex() const override;
    void selectPerson(int group, int person) override;
    namesdb::NamesDatabase& namesDatabase() override { return database_; }
    QString dbFileName() const override { return dbFileName_; }
    void setDbFileName(const QString& fileName) override { dbFileName_ = fileName; }
    appearance::ChartAttributes& chartAttributes() override { return chartAttributes_; }
    const QList<QIcon>& smallWeather() const override { return smallWeather_; }
    ChartPage shownPage() const override;
    int lastChartX() const override { return lastChartX_; }
    int chartColumnAt(int x) const override { return geometry_.columnAt(x); }
    void RedrawChart() override;
    void OpenHelpTopic(int topic) override;
    void restoreWindowPosition(QWidget& window, bool withSize) override;
    void storeWindowPosition(const QWidget& window, bool withSize) override;

    const ChartGeometry& chartGeometry() const { return geometry_; }
    const QString& programFolder() const { return context_.programFolder; }
    QString statusPanelText(int panel) const; // panels 1..4
    bool showPromptChecked() const;
    bool showDetailsChecked() const;
    ChartSurface* chartSurface(ChartPage page) const;
    dayinfo::TDayInfo& dayInfo() const { return *dayInfo_; }
    // The command of that name (the objectName of its control), or null.
    QAction* command(const char* name) const;

    void FormResize();

    // Wheel over the chart page area while active: true when handled.
    bool FormMouseWheel(const QPoint& global, int angleDelta);
    // What the application-wide key handler asks of this window.
    ShortcutHandler::Hooks shortcutHooks();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormActivate();
    void FormClose();
    void buildCommands();
    void buildLayout();
    void buildToolBar();
    void buildChartPages();
    void buildLowerPanel();
    void buildStatusBar();
    void buildMenus();
    void computeGeometry();
    ChartInput chartInput() const;

    // Person selection.
    void FillGroupLists();
    void FillPersonList();
    void ApplySelectedPerson();
    void Group1Change();
    void PNameChange();
    void PageControlChange();

    // Date navigation.
    void setCalculationDate(const QDate& date);
    void TodayBtnClick();
    void DOBBtnClick();
    void DayPlusClick();
    void DayMinusClick();
    void MonthPlusClick();
    void MonthMinusClick();
    void CDateChange();

    // The names database editor (open_names_editor.cpp) and the start-up selector
    // (startup_prompt.cpp).
    void AddBtnClick();
    void ShowStartupPrompt();

    // Menus and chart clicks.
    void PromptClick();
    void DescribeClick();
    void ToolButton6Click(); // open_forecast.cpp
    void ToolButton8Click();
    // Help menu and About box (help/help_menu.cpp).
    void buildHelpMenu();
    void ToolButton9Click();
    void About2Click();
    void ExitBtnClick();
    void Image1MouseDown(QMouseEvent* event);

    // Picture output (picture_output.cpp) and the chart settings (open_chart_settings.cpp).
    PictureSource pictureSource() const;
    void Print2Click();
    void SavePicture1Click();
    void Copy1Click();
    void ChartSettings1Click();

    // The day info window (open_day_info.cpp).
    void ToolButton4Click();
    void GetDayinfo1Click();
    void openDayInfo(int dayOffset);

    AppContext& context_;
    shared::StateNotifier notifier_;
    namesdb::NamesDatabase database_;
    appearance::ChartAttributes chartAttributes_{};
    QString dbFileName_;
    engine::Date birthDate_ = 0;
    int lastChartX_ = 0;
    int wheelDelta_ = 0;
    bool promptShown_ = false;
    ChartGeometry geometry_;
    ChartImages chartImages_;
    QList<QIcon> smallWeather_;

    QToolBar* toolBar_ = nullptr;
    QTabWidget* pageControl_ = nullptr;
    ChartSurface* surfaces_[3] = {};
    QWidget* panel1_ = nullptr;
    QComboBox* pName_ = nullptr;
    QComboBox* group1_ = nullptr;
    QGroupBox* personBox_ = nullptr;
    QDateEdit* cDate_ = nullptr;
    QToolButton* exitBtn_ = nullptr;
    QToolButton* optionsButton_ = nullptr;
    QToolButton* helpButton_ = nullptr;
    QLabel* statusPanels_[4] = {};
    QMenu* popupMenu_ = nullptr;
    QMenu* optionsMenu_ = nullptr;

    std::optional<ChartPicture> picture_;
    std::unique_ptr<appearance::TCColors> cColors_;

    std::unique_ptr<dayinfo::TDayInfo> dayInfo_;
    forecast::ui::TFindDays* findDays_ = nullptr; // made on first use, a child of this window
    QMenu* helpMenu_ = nullptr;
    TAboutBox* aboutBox_ = nullptr; // created on first use, owned as a child

    std::unique_ptr<namesdb::ui::TEditDBForm> editDBForm_;
    std::unique_ptr<namesdb::ui::TSelForm> selForm_;
};

} // namespace cyclora::app
