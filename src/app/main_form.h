#pragma once
// TMainForm: the program's main window and the coordinator of its parts.
//
// Data flow: creation reads the settings and the chart attributes from the settings store, sets
// up and loads the names database, restores the remembered group and person and sets the
// calculation date to today. Every change of date, person or attributes ends in RedrawChart,
// which repaints the shown page from the calculation date, birthDate and chartAttributes through
// the chart painter. Closing writes the settings and the window position back.
//
// The parts live in their own files: layout (main_form_layout.cpp), person selection
// (person_selection.cpp), date navigation (date_navigation.cpp), the charts (charts/), and the
// application-wide keys (shortcut_handler.cpp).
#include "app/app_context.h"
#include "app/charts/chart_geometry.h"
#include "app/charts/chart_painter.h"
#include "appearance/chart_attributes.h"
#include "engine/date.h"
#include "namesdb/names_database.h"

#include <QDate>
#include <QIcon>
#include <QList>
#include <QMainWindow>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QMenu;
class QAction;
class QTabWidget;
class QToolBar;
class QToolButton;
class QPushButton;
class QWidget;

namespace cyclora::app {

class ChartSurface;

class TMainForm final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMainForm)
public:
    explicit TMainForm(AppContext& context, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Shared state the other windows read.
    QDate calculationDate() const;
    engine::Date birthDate() const { return birthDate_; }
    QString selectedPersonName() const;
    int selectedGroupIndex() const;
    int selectedPersonIndex() const;
    namesdb::NamesDatabase& namesDatabase() { return database_; }
    appearance::ChartAttributes& chartAttributes() { return chartAttributes_; }
    const QList<QIcon>& smallWeather() const { return smallWeather_; }
    const ChartGeometry& chartGeometry() const { return geometry_; }
    const QString& dbFileName() const { return dbFileName_; }
    const QString& programFolder() const { return context_.programFolder; }
    AppContext& context() { return context_; }
    QString statusPanelText(int panel) const; // panels 1..4
    bool showPromptChecked() const;
    bool showDetailsChecked() const;
    int lastChartX() const { return lastChartX_; }
    ChartSurface* chartSurface(ChartPage page) const;
    ChartPage shownPage() const;

    void RedrawChart();
    void FormResize();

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
    // Wheel over the chart page area while active: true when handled.
    bool FormMouseWheel(int globalY, int angleDelta);

    // Menus.
    void PromptClick();
    void DescribeClick();
    void ToolButton8Click();
    void Image1MouseDown(QMouseEvent* event);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormActivate();
    void FormClose();
    void buildLayout();
    void buildToolBar();
    void buildChartPages();
    void buildLowerPanel();
    void buildStatusBar();
    void buildMenu();
    void loadWindowPlacement();
    void computeGeometry();
    ChartInput chartInput() const;

    AppContext& context_;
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
    QToolButton* dayInfoButton_ = nullptr;
    QToolButton* optionsButton_ = nullptr;
    QLabel* statusPanels_[4] = {};
    QMenu* popupMenu_ = nullptr;
    QAction* describe_ = nullptr;
    QAction* prompt_ = nullptr;
    QList<QAction*> chartOnlyItems_;
};

} // namespace cyclora::app
