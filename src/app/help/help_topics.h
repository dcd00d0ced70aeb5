#pragma once
// The help file's topics: which page a topic number opens, and which topic F1 opens in a window.
#include <QString>

namespace cyclora::app {

inline const QString helpFileName = QStringLiteral("pulsenta.chm");

// The page of a topic number, e.g. 4 -> "Overview.htm"; empty for a number the file lacks.
QString helpTopicPage(int topic);
// The topic F1 opens in the window of that objectName.
int helpTopicForWindow(const QString& windowName);
// The address the help viewer is given: the file's path, "::/html/" and the page.
QString helpTopicAddress(const QString& helpFilePath, int topic);

} // namespace cyclora::app
