/*
 * Sends desktop notifications through the freedesktop Notifications service on the D-Bus session
 * bus and, for those with an action, waits for the user's click. notify makes one blocking call
 * and returns the service's id, or 0 with error_ set; the ids of notifications with an action go
 * into waiting_. waitForActions then runs a local event loop. During it the service's signals fill
 * in activation tokens, pass clicks to the caller's callback and drop closed ids, and the loop
 * ends early once no id is left.
 */
#include "cli/desktop_notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QEventLoop>
#include <QTimer>
#include <QVariantMap>

namespace cyclora::cli {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
const QString defaultAction = QStringLiteral("default");
// A service that does not answer in this time counts as missing: the reminder never hangs.
constexpr int callTimeoutMs = 10000;

} // namespace

DesktopNotifications::DesktopNotifications() = default;
DesktopNotifications::~DesktopNotifications() = default;

unsigned DesktopNotifications::notify(const DesktopNotification& notification) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        error_ = QStringLiteral("no D-Bus session bus: ") + bus.lastError().message();
        return 0;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    QStringList actions;
    // The spec's actions list alternates key and label; "default" is the key for clicking the
    // notification itself.
    if (!notification.actionLabel.isEmpty())
        actions << defaultAction << notification.actionLabel;
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("com.wexlo.Cyclora"));
    hints.insert(QStringLiteral("category"), QStringLiteral("x-cyclora.reminder"));
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(static_cast<uchar>(1)));
    // In the spec's order: app name, replaces-id 0 for a new notification, icon, summary, body,
    // actions, hints, and -1 to let the server choose the timeout.
    call << QStringLiteral("Cyclora") << 0u << QStringLiteral("cyclora") << notification.summary
         << notification.body << actions << hints << -1;
    const QDBusReply<unsigned> reply = bus.call(call, QDBus::Block, callTimeoutMs);
    if (!reply.isValid()) {
        error_ = reply.error().message();
        return 0;
    }
    if (!actions.isEmpty()) {
        // Signals are subscribed once per object, on the first notification with an action; they
        // report every notification of the service, so the handlers below ignore ids not in
        // waiting_.
        if (!subscribed_) {
            // Signals of the service, for the notifications sent here.
            subscribed_ = true;
            bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                        SLOT(actionInvoked(uint, QString)));
            bus.connect(service, path, interface, QStringLiteral("ActivationToken"), this,
                        SLOT(activationToken(uint, QString)));
            bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                        SLOT(closed(uint, uint)));
        }
        waiting_[reply.value()] = QString();
    }
    return reply.value();
}

void DesktopNotifications::waitForActions(
    int minutes, const std::function<void(unsigned, const QString&)>& onAction) {
    // With no pending ids, or with no time to wait, the call returns at once.
    if (waiting_.empty() || minutes <= 0)
        return;
    onAction_ = onAction;
    QEventLoop loop;
    loop_ = &loop;
    QTimer::singleShot(std::chrono::minutes(minutes), &loop, &QEventLoop::quit);
    loop.exec();
    loop_ = nullptr;
    onAction_ = nullptr;
}

void DesktopNotifications::forget(unsigned id) {
    waiting_.erase(id);
    if (waiting_.empty() && loop_)
        loop_->quit();
}

void DesktopNotifications::activationToken(uint id, const QString& token) {
    if (const auto found = waiting_.find(id); found != waiting_.end())
        found->second = token;
}

void DesktopNotifications::actionInvoked(uint id, const QString& key) {
    const auto found = waiting_.find(id);
    if (found == waiting_.end() || key != defaultAction)
        return;
    const QString token = found->second;
    if (onAction_)
        onAction_(id, token);
    forget(id);
}

void DesktopNotifications::closed(uint id, uint /*reason*/) { forget(id); }

} // namespace cyclora::cli

// C linkage keeps the name unmangled so it can be looked up by that name; the caller owns the new
// object.
extern "C" Q_DECL_EXPORT cyclora::cli::NotificationService* cyclora_make_notification_service() {
    return new cyclora::cli::DesktopNotifications;
}
