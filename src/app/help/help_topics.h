#pragma once
// Which help topic F1 opens in each window.
#include "help_viewer/help_topic.h"

#include <QString>

namespace cyclora::app {

// The topic of the window of that objectName; the overview for any other window.
help::HelpTopic helpTopicForWindow(const QString& windowName);

} // namespace cyclora::app
