#include "help_viewer/topic_address.h"

namespace cyclora::help {

TopicAddress splitTopicAddress(const QString& address) {
    // The last "::" separates, so a folder name holding "::" still works.
    const qsizetype at = address.lastIndexOf(QLatin1String("::"));
    if (at < 0)
        return {address, {}};
    QString page = address.mid(at + 2);
    if (!page.isEmpty() && !page.startsWith(u'/'))
        page.prepend(u'/');
    return {address.left(at), page};
}

} // namespace cyclora::help
