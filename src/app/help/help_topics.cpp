#include "app/help/help_topics.h"

namespace cyclora::app {

QString helpTopicPage(int topic) {
    switch (topic) {
    case 0: return QStringLiteral("About.htm");
    case 1: return QStringLiteral("WhatAreBiorhythms.htm");
    case 4: return QStringLiteral("Overview.htm");
    case 5: return QStringLiteral("GetDayInfo.htm");
    case 6: return QStringLiteral("CreateReport.htm");
    case 7: return QStringLiteral("SaveYourName.htm");
    case 10: return QStringLiteral("GettingStartedNew.htm");
    default: return {};
    }
}

int helpTopicForWindow(const QString& windowName) {
    if (windowName == QLatin1String("DayInfo"))
        return 5;
    if (windowName == QLatin1String("FindDays"))
        return 6;
    if (windowName == QLatin1String("EditDBForm") || windowName == QLatin1String("NewGroupForm") ||
        windowName == QLatin1String("NewPersForm") ||
        windowName == QLatin1String("SelectGroupForm"))
        return 7;
    if (windowName == QLatin1String("SelForm"))
        return 10;
    return 4;
}

QString helpTopicAddress(const QString& helpFilePath, int topic) {
    return helpFilePath + QStringLiteral("::/html/") + helpTopicPage(topic);
}

} // namespace cyclora::app
