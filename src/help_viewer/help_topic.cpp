/*
 * Maps each HelpTopic to its page in the help file's html folder and builds the address the viewer
 * opens.
 */
#include "help_viewer/help_topic.h"

namespace cyclora::help {

QString topicPage(HelpTopic topic) {
    switch (topic) {
    case HelpTopic::About: return QStringLiteral("About.htm");
    case HelpTopic::Theory: return QStringLiteral("WhatAreBiorhythms.htm");
    case HelpTopic::Overview: return QStringLiteral("Overview.htm");
    case HelpTopic::DayInfo: return QStringLiteral("GetDayInfo.htm");
    case HelpTopic::Forecast: return QStringLiteral("CreateReport.htm");
    case HelpTopic::NamesDatabase: return QStringLiteral("SaveYourName.htm");
    case HelpTopic::Compatibility: return QStringLiteral("Compatibility.htm");
    case HelpTopic::UsingHelp: return QStringLiteral("About.htm#helpwindow");
    // This case and any value outside the listed topics fall through to the getting-started page.
    case HelpTopic::GettingStarted: break;
    }
    return QStringLiteral("GettingStartedNew.htm");
}

QString topicAddress(const QString& helpFilePath, HelpTopic topic) {
    // Example: "/x/pulsenta.chm" with Overview gives "/x/pulsenta.chm::/html/Overview.htm".
    return helpFilePath + QStringLiteral("::/html/") + topicPage(topic);
}

} // namespace cyclora::help
