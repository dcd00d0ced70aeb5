#pragma once
// Desktop notifications through org.freedesktop.Notifications on the session bus: the service of
// the notifications module (see notification_service.h).
#include "cli/notification_service.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class QEventLoop;

namespace cyclora::cli {

class DesktopNotifications final : public QObject, public NotificationService {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopNotifications)
public:
    DesktopNotifications();
    ~DesktopNotifications() override;

    unsigned notify(const DesktopNotification& notification) override;
    QString error() const override { return error_; }
    void waitForActions(
        int minutes,
        const std::function<void(unsigned id, const QString& token)>& onAction) override;

private Q_SLOTS:
    // Slots by name: Qt 6.4 connects D-Bus signals to named slots only.
    void actionInvoked(uint id, const QString& key);
    void activationToken(uint id, const QString& token);
    void closed(uint id, uint reason);

private:
    void forget(unsigned id);

    QString error_;
    bool subscribed_ = false;
    std::map<unsigned, QString> waiting_; // id -> activation token received for it
    std::function<void(unsigned, const QString&)> onAction_;
    QEventLoop* loop_ = nullptr;
};

} // namespace cyclora::cli
