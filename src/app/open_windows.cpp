// The windows the main window opens. Each is made on first use and kept for the run (its options
// and place are read once); this window, its parent, owns it.
#include "app/main_window.h"

#include "session/session.h"
#include "windows/chart_settings/chart_settings_window.h"
#include "windows/compatibility/compatibility_window.h"
#include "windows/day_info/day_info_window.h"
#include "windows/forecast/forecast_window.h"
#include "windows/names/names_editor.h"
#include "windows/names/startup_selector.h"

#include <QAction>

namespace cyclora::app {

void MainWindow::openDayInfo(int dayOffset) { dayInfo().showDayOffset(dayOffset); }

void MainWindow::openDayInfoAtPointer() { openDayInfo(geometry_.columnAt(lastChartX_)); }

compatibility::CompatibilityWindow& MainWindow::compatibilityWindow() {
    if (!compatibility_) {
        compatibility_ = new compatibility::CompatibilityWindow(session_, this);
        connect(compatibility_, &compatibility::CompatibilityWindow::helpRequested, this,
                &MainWindow::openHelp);
    }
    return *compatibility_;
}

void MainWindow::openCompatibility() { compatibilityWindow().open(); }

void MainWindow::openForecast() {
    if (!forecast_)
        forecast_ = new forecast::ui::ForecastWindow(session_, this);
    forecast_->exec();
}

void MainWindow::openChartSettings() {
    if (!chartSettings_)
        chartSettings_ = new appearance::ChartSettingsWindow(session_, this);
    chartSettings_->exec();
}

void MainWindow::openNamesEditor() {
    if (!namesEditor_)
        namesEditor_ = new namesdb::ui::NamesEditor(session_, this);
    // OK hands the chosen person to the session; Cancel puts the database back.
    namesEditor_->exec();
}

// On the first activation of a run, while "Show startup prompt" is checked.
void MainWindow::showStartupSelector() {
    if (promptShown_ || !command(Command::ShowStartupPrompt).isChecked())
        return;
    promptShown_ = true; // before the nested loop: activations while it runs ask nothing
    if (!startupSelector_)
        startupSelector_ = new namesdb::ui::StartupSelector(session_, this);
    const namesdb::ui::StartupSelector::Choice choice =
        startupSelector_->choose(session_.groupIndex(), session_.personIndex());
    activateWindow(); // where no window manager hands activation back to the main window
    session_.selectPerson(choice.group, choice.person);
    command(Command::ShowStartupPrompt).setChecked(!choice.doNotShowAgain);
}

} // namespace cyclora::app
