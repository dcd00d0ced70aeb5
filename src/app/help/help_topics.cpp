/*
 * Maps a window's objectName to the help topic F1 opens for it by a linear search of a fixed table
 * of each window class's windowName constant. Several windows can share one topic, and a name
 * missing from the table gets the overview.
 */
#include "app/help/help_topics.h"

#include "windows/compatibility/compatibility_window.h"
#include "windows/day_info/day_info_window.h"
#include "windows/forecast/forecast_window.h"
#include "windows/help/help_window.h"
#include "windows/names/group_choice_dialog.h"
#include "windows/names/group_dialog.h"
#include "windows/names/names_editor.h"
#include "windows/names/person_dialog.h"
#include "windows/names/startup_selector.h"

namespace cyclora::app {

help::HelpTopic helpTopicForWindow(const QString& windowName) {
    using help::HelpTopic;
    // Built once, on the first call. The four names-database windows all point to NamesDatabase.
    static const std::pair<const char*, HelpTopic> topics[] = {
        {dayinfo::DayInfoWindow::windowName, HelpTopic::DayInfo},
        {forecast::ui::ForecastWindow::windowName, HelpTopic::Forecast},
        {namesdb::ui::NamesEditor::windowName, HelpTopic::NamesDatabase},
        {namesdb::ui::GroupDialog::windowName, HelpTopic::NamesDatabase},
        {namesdb::ui::PersonDialog::windowName, HelpTopic::NamesDatabase},
        {namesdb::ui::GroupChoiceDialog::windowName, HelpTopic::NamesDatabase},
        {namesdb::ui::StartupSelector::windowName, HelpTopic::GettingStarted},
        {help::HelpWindow::windowName, HelpTopic::UsingHelp},
        {compatibility::CompatibilityWindow::windowName, HelpTopic::Compatibility},
    };
    // The comparison is exact and case-sensitive. The first match wins, so a repeated name further
    // down would never be reached.
    for (const auto& [name, topic] : topics)
        if (windowName == QLatin1String(name))
            return topic;
    // An empty or unknown name ends up here.
    return HelpTopic::Overview;
}

} // namespace cyclora::app
