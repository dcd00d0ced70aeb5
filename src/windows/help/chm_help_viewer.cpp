/*
 * Keeps one HelpWindow per help file, found by comparing file paths, and owns them all in
 * windows_. showTopic splits the topic address into a file and a page, makes a window when that
 * file has none yet, then shows the page and brings the window forward. closeAll closes every
 * window and then destroys them by clearing the list.
 */
#include "windows/help/chm_help_viewer.h"

#include "help_viewer/topic_address.h"
#include "windows/help/help_window.h"

#include <QFileInfo>

namespace cyclora::help {

namespace {

// Equal strings match at once; otherwise QFileInfo compares the locations, so two spellings of one
// file, such as a relative and an absolute path, find the same window.
bool sameFile(const QString& a, const QString& b) { return a == b || QFileInfo(a) == QFileInfo(b); }

} // namespace

ChmHelpViewer::ChmHelpViewer(platform::Shell& shell) : shell_(shell) {}

ChmHelpViewer::~ChmHelpViewer() = default;

void ChmHelpViewer::showTopic(const QString& topicAddress) {
    const TopicAddress address = splitTopicAddress(topicAddress);
    // An existing window for the same file is reused, so a second topic in that file replaces the
    // page in it.
    HelpWindow* shown = window(address.file);
    if (!shown) {
        // The new window opens the file itself; the viewer only keeps ownership.
        windows_.push_back(std::make_unique<HelpWindow>(address.file, shell_));
        shown = windows_.back().get();
    }
    // An empty page makes the window show its home page.
    shown->showPage(address.page);
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void ChmHelpViewer::closeAll() {
    for (const auto& shown : windows_)
        shown->close();
    // Windows are closed before being destroyed; after this window() returns null for every file.
    windows_.clear();
}

// Linear search in creation order; null when no window has the file.
HelpWindow* ChmHelpViewer::window(const QString& helpFile) const {
    for (const auto& shown : windows_)
        if (sameFile(shown->helpFile(), helpFile))
            return shown.get();
    return nullptr;
}

} // namespace cyclora::help
