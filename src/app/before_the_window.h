#pragma once
// What the program settles before it opens a window: the words --version and --help, and a start
// where no display can be reached, which ends with one line instead of Qt's abort.
#include <optional>

namespace cyclora::app {

// --version or --help (-h) as the only word: prints the answer and returns 0. Anything else:
// nullopt, and the window opens (Qt reads its own options, such as -platform, from the words).
std::optional<int> answerCommandLine(int argc, char** argv);

// While the application object is made: a display that cannot be reached ends the program with
// one line on stderr and exit status 1. Without DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM it
// ends there at once; returns the exit status then.
std::optional<int> checkForADisplay();
// Called once the application object exists: Qt's messages go their usual way again.
void displayReached();

} // namespace cyclora::app
