// Cyclora: the program's entry.
#include "app/before_the_window.h"
#include "app/commands/shortcut_handler.h"
#include "app/day_info_request.h"
#include "app/main_window.h"
#include "app/program_style.h"
#include "engine/version.h"
#include "namesdb/order_proofs.h"
#include "platform/clock.h"
#include "platform/instance_guard.h"
#include "platform/program_folder.h"
#include "platform/qt_text.h"
#include "platform/settings_store.h"
#include "session/session.h"
#include "windows/desktop/desktop_shell.h"
#include "windows/desktop/portal_colour_scheme.h"
#include "windows/desktop/qt_dialog_service.h"
#include "windows/desktop/qt_message_service.h"
#include "windows/help/chm_help_viewer.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
    using namespace cyclora;
    if (const auto answered = app::answerCommandLine(argc, argv))
        return *answered;
    // A second start ends here, before it shows anything or touches any file.
    const platform::InstanceGuard guard(QStringLiteral("Pulsenta13_exists"));
    if (guard.alreadyExisted())
        return 0;

    if (const auto ended = app::checkForADisplay())
        return *ended;
    QApplication application(argc, argv);
    app::displayReached();
    QApplication::setStyle(new app::ProgramStyle); // the application owns it
    // The title goes to message boxes; no display name, which X11 would append to every caption.
    const QString applicationTitle = platform::toQString(engine::applicationTitle);
    QApplication::setApplicationName(QStringLiteral("cyclora"));

    platform::SettingsStore settings(platform::SettingsStore::defaultFilePath());
    platform::QtMessageService messages(applicationTitle);
    platform::QtDialogService dialogs;
    platform::DesktopShell shell;
    help::ChmHelpViewer help(shell);
    platform::SystemClock clock;
    const platform::ProgramFolder folder = platform::programFolder();
    const QString problem =
        platform::prepareProgramFolder(folder, platform::toQString(engine::versionText));
    if (!problem.isEmpty())
        messages.showMessage(problem);
    // Names files found in order need no second look at the next start. (No cache folder, as
    // without a home, keeps no proofs rather than some at the root.)
    if (const QString cache =
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        !cache.isEmpty())
        namesdb::keepOrderProofsIn(cache + QStringLiteral("/cyclora/names-order"));
    platform::PortalColourScheme desktopScheme;
    session::AppContext context{folder.path, settings, messages, dialogs, shell, help, clock};
    context.desktopScheme = &desktopScheme;
    session::Session session(context);

    app::MainWindow mainWindow(session);
    app::ShortcutHandler shortcuts(mainWindow, messages, mainWindow.shortcutHooks());
    application.installEventFilter(&shortcuts);
    mainWindow.show();
    // A reminder's notification names a person and day to show.
    if (const auto request = app::dayInfoRequest(QApplication::arguments())) {
        if (!request->problem.isEmpty())
            messages.showMessage(request->problem);
        else
            mainWindow.openDayInfoFor(request->group, request->person, request->date);
    }
    const int status = QApplication::exec();
    // Places of windows closed after the main window's own close; a place not written only
    // means that window is centred next time.
    try {
        settings.writePending();
    } catch (const platform::SettingsError&) {
    }
    return status;
}
