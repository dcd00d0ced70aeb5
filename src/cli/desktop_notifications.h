#pragma once
// Desktop notifications through org.freedesktop.Notifications on the session bus.
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class QEventLoop;

namespace cyclora::cli {

struct DesktopNotification {
    QString summary;
    QString body;
    QString actionLabel; // the one action ("default"); none when empty
};

class DesktopNotifications final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopNotifications)
public:
    DesktopNotifications();
    ~DesktopNotifications() override;

    // The notification's id, or 0 after setting error(). Never waits long for the service.
    unsigned notify(const DesktopNotification& notification);
    QString error() const { return error_; }

    // Until every notification sent with an action is closed, or `minutes` have passed: runs
    // onAction(id, activation token) when the user picks one.
    void waitForActions(int minutes,
                        const std::function<void(unsigned id, const QString& token)>& onAction);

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
