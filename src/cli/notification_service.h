#pragma once
// Desktop notifications, sent by a module that only `cyclora-cli remind` loads: the D-Bus
// libraries it needs would otherwise be loaded, at a cost, by every call of the command.
#include <QString>

#include <functional>
#include <memory>

namespace cyclora::cli {

struct DesktopNotification {
    QString summary;
    QString body;
    QString actionLabel; // the one action ("default"); none when empty
};

class NotificationService {
public:
    virtual ~NotificationService() = default;

    // The notification's id, or 0 after setting error(). Never waits long for the service.
    virtual unsigned notify(const DesktopNotification& notification) = 0;
    virtual QString error() const = 0;

    // Until every notification sent with an action is closed, or `minutes` have passed: runs
    // onAction(id, activation token) when the user picks one.
    virtual void
    waitForActions(int minutes,
                   const std::function<void(unsigned id, const QString& token)>& onAction) = 0;
};

// The module's one entry, which makes the service.
using MakeNotificationService = NotificationService* (*)();
inline constexpr char makeNotificationServiceName[] = "cyclora_make_notification_service";

// The service of the module beside this program (a build tree, a portable install), else of the
// installed one; null, with the reason in `error`, when neither loads.
std::unique_ptr<NotificationService> loadNotificationService(QString& error);

} // namespace cyclora::cli
