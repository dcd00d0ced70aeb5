#pragma once
// A topic address as the windows give it: the help file's path, "::", and the page inside the
// file, e.g. "/opt/cyclora/pulsenta.chm::/html/Overview.htm".
#include <QString>

namespace cyclora::help {

struct TopicAddress {
    QString file;
    QString page; // always starting with "/"; empty when the address names no page
};

TopicAddress splitTopicAddress(const QString& address);

} // namespace cyclora::help
