/*
 * Settles what must happen before the Qt application object exists: answering a lone --version or
 * --help, and ending with one line when no display can be reached. answerCommandLine runs first.
 * checkForADisplay follows, before the application object is made. It either stops at once or
 * installs a handler that turns Qt's fatal plugin message into that one line. displayReached,
 * called once the object exists, puts the earlier handler back.
 */
#include "app/before_the_window.h"

#include "engine/version.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace cyclora::app {

namespace {

// Passed to fputs as a C string; that works because the view covers a whole string literal, which
// ends in a null.
constexpr std::string_view noDisplay =
    "cyclora: no display to show the window on; cyclora-cli gives the same numbers in a terminal\n";

// An empty variable counts as unset.
bool isSet(const char* name) { return !qEnvironmentVariableIsEmpty(name); }

// Kept so displayReached can restore it, and so messages from outside the platform plugin still
// reach it in the meantime.
QtMessageHandler previousHandler = nullptr;

// Qt explains a platform plugin that cannot start in several lines and aborts; the user needs
// to hear only that there is no display.
void messageBeforeTheWindow(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    // stderr is unbuffered, so the line is out before _Exit ends the process with status 1 instead
    // of Qt's abort.
    if (type == QtFatalMsg) {
        std::fputs(noDisplay.data(), stderr);
        std::_Exit(1);
    }
    // Seven is the length of the prefix "qt.qpa.", so any category under it is dropped.
    if (context.category && std::strncmp(context.category, "qt.qpa.", 7) == 0)
        return; // the plugin's own reasons come before its fatal message
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

std::optional<int> answerCommandLine(int argc, char** argv) {
    // Only exactly one word is answered: "cyclora --version -x" goes on to the window.
    if (argc != 2)
        return std::nullopt;
    const std::string_view word = argv[1];
    if (word == "--version") {
        // The precision form prints versionText by its size, without needing a terminating null.
        std::printf("cyclora %.*s\n", static_cast<int>(engine::versionText.size()),
                    engine::versionText.data());
        return 0;
    }
    if (word == "--help" || word == "-h") {
        std::fputs("usage: cyclora [--help | --version]\n"
                   "       cyclora --day-info [--group NAME] --person NAME --date DATE\n\n"
                   "Opens the window of Cyclora, the biorhythm calculator. A second start while\n"
                   "it runs ends at once. \"man cyclora\" tells more; cyclora-cli gives the same\n"
                   "numbers in a terminal or a script.\n\n"
                   "  -h, --help   show this help\n"
                   "  --version    show the version\n"
                   "  --day-info   open the day info window of that person and date, as a\n"
                   "               critical-day reminder does\n",
                   stdout);
        return 0;
    }
    return std::nullopt;
}

std::optional<int> checkForADisplay() {
    // Any one of the three being set passes here; a display that is named but cannot be reached
    // shows up later as Qt's fatal message.
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM")) {
        std::fputs(noDisplay.data(), stderr);
        return 1;
    }
    previousHandler = qInstallMessageHandler(messageBeforeTheWindow);
    return std::nullopt;
}

// Reinstalls whatever handler was there before checkForADisplay.
void displayReached() { qInstallMessageHandler(previousHandler); }

} // namespace cyclora::app
