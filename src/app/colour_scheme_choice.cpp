// Light or dark: the Options menu's "Appearance" (System, Light, Dark), stored as Main_ColorScheme
// when the user picks one, and the desktop's wish followed live while the choice is System.
#include "app/main_window.h"

#include "app/program_style.h"
#include "platform/desktop_colour_scheme.h"
#include "platform/message_service.h"
#include "session/session.h"
#include "settings/main_settings.h"

#include <QAction>
#include <QActionGroup>

namespace cyclora::app {

using appearance::SchemeChoice;

namespace {

constexpr Command choiceCommands[appearance::schemeChoiceCount] = {
    Command::AppearanceSystem, Command::AppearanceLight, Command::AppearanceDark};

} // namespace

void MainWindow::buildAppearanceCommands() {
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (int number = 0; number < appearance::schemeChoiceCount; ++number) {
        QAction& action = command(choiceCommands[number]);
        action.setCheckable(true);
        group->addAction(&action);
        const SchemeChoice choice = appearance::schemeChoiceFromNumber(number);
        connect(&action, &QAction::triggered, this, [this, choice] { chooseColourScheme(choice); });
    }
}

void MainWindow::chooseColourScheme(SchemeChoice choice) {
    const bool changed = choice != schemeChoice_;
    schemeChoice_ = choice;
    followColourScheme();
    if (changed && !settings::saveColourSchemeSetting(session_.context().settings, choice))
        session_.context().messages.showMessage(settings::saveSettingsErrorText);
}

void MainWindow::followColourScheme() {
    command(choiceCommands[static_cast<int>(schemeChoice_)]).setChecked(true);
    const platform::DesktopColourScheme* desktop = session_.context().desktopScheme;
    const appearance::ColourScheme scheme =
        appearance::chosenScheme(schemeChoice_, desktop && desktop->prefersDark());
    // The windows' palette first: the windows repaint from the session's scheme.
    useColourScheme(scheme);
    session_.setColourScheme(scheme);
}

} // namespace cyclora::app
