/*
 * Loads the notifications module by file name, giving loadModuleEntry the build-time install path
 * as the second place to look, and makes the service through the module's entry function. When no
 * entry is found, it returns null with an error: the loader's problems joined with "; ", or a
 * not-installed message when none were reported.
 */
#include "cli/notification_service.h"

#include "platform/program_module.h"

namespace cyclora::cli {

namespace {

constexpr char moduleFile[] = "cyclora-notifications.so";

} // namespace

std::unique_ptr<NotificationService> loadNotificationService(QString& error) {
    const QString installed =
        QStringLiteral(CYCLORA_NOTIFICATIONS_MODULE); // empty: beside the program only
    QStringList problems;
    // The entry found under makeNotificationServiceName is cast to a function taking nothing and
    // returning a new NotificationService. The returned pointer is owned by the caller's
    // unique_ptr.
    const auto make = reinterpret_cast<MakeNotificationService>(platform::loadModuleEntry(
        QLatin1String(moduleFile), makeNotificationServiceName, installed, problems));
    if (make)
        return std::unique_ptr<NotificationService>(make());
    error = problems.isEmpty() ? QStringLiteral("the notifications module %1 is not installed")
                                     .arg(QLatin1String(moduleFile))
                               : problems.join(QStringLiteral("; "));
    return nullptr;
}

} // namespace cyclora::cli
