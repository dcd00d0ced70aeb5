/*
 * Decides whether a help page's link may go to the desktop's opener and words the notice shown for
 * a link that may not. Web addresses need a host, and mail addresses may carry only the five
 * listed fields.
 */
#include "help_viewer/outside_link.h"

#include <QUrlQuery>

#include <algorithm>

namespace cyclora::help {

bool opensOnDesktop(const QUrl& link) {
    if (!link.isValid())
        return false;
    // The scheme is lowercased first, so "HTTPS:" passes as well.
    const QString scheme = link.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !link.host().isEmpty();
    if (scheme != QLatin1String("mailto"))
        return false;
    static const QStringList mailFields{QStringLiteral("to"), QStringLiteral("cc"),
                                        QStringLiteral("bcc"), QStringLiteral("subject"),
                                        QStringLiteral("body")};
    const QList<std::pair<QString, QString>> fields = QUrlQuery(link).queryItems();
    // all_of is true on an empty list, so a bare "mailto:x@y" opens; one field outside the list,
    // such as "attach", refuses the whole link.
    return std::all_of(fields.begin(), fields.end(), [](const auto& field) {
        return mailFields.contains(field.first, Qt::CaseInsensitive);
    });
}

QString refusedLinkText(const QUrl& link) {
    return QStringLiteral("Not opened: %1 (the help opens only web and mail addresses)")
        .arg(link.toDisplayString());
}

} // namespace cyclora::help
