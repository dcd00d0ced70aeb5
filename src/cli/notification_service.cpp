#include "cli/notification_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace cyclora::cli {

namespace {

constexpr char moduleFile[] = "cyclora-notifications.so";

// Beside the command, then where the install puts it (a path from the command's folder).
QStringList moduleCandidates() {
    const QDir folder(QCoreApplication::applicationDirPath());
    QStringList candidates{folder.filePath(QLatin1String(moduleFile))};
#ifdef CYCLORA_NOTIFICATIONS_MODULE
    candidates << QDir::cleanPath(folder.filePath(QStringLiteral(CYCLORA_NOTIFICATIONS_MODULE)));
#endif
    return candidates;
}

} // namespace

std::unique_ptr<NotificationService> loadNotificationService(QString& error) {
    QStringList problems;
    for (const QString& path : moduleCandidates()) {
        if (!QFileInfo::exists(path))
            continue;
        // Never unloaded: the service's code must stay for as long as the program runs.
        QLibrary module(path);
        const auto make =
            reinterpret_cast<MakeNotificationService>(module.resolve(makeNotificationServiceName));
        if (make)
            return std::unique_ptr<NotificationService>(make());
        problems << module.errorString();
    }
    error = problems.isEmpty()
                ? QStringLiteral("the notifications module %1 is not installed")
                      .arg(QLatin1String(moduleFile))
                : problems.join(QStringLiteral("; "));
    return nullptr;
}

} // namespace cyclora::cli
