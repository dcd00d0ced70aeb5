#pragma once
// The topics of the help file the program opens, and where each one is inside the file.
#include <QString>

namespace cyclora::help {

// The numbers are the topics' numbers in the help file's map; those from 11 on came later.
enum class HelpTopic {
    About = 0,
    Theory = 1,
    Overview = 4,
    DayInfo = 5,
    Forecast = 6,
    NamesDatabase = 7,
    GettingStarted = 10,
    Compatibility = 11,
    UsingHelp = 12, // the help window's own help: a section of the About page
};

inline const QString helpFileName = QStringLiteral("pulsenta.chm");

// The page of a topic, e.g. "Overview.htm", with an anchor where the topic is a section of it.
QString topicPage(HelpTopic topic);
// The address the help viewer is given: the file's path, "::/html/" and the page.
QString topicAddress(const QString& helpFilePath, HelpTopic topic);

} // namespace cyclora::help
