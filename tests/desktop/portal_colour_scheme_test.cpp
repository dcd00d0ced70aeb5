// The desktop's colour scheme read from a desktop portal on a private session bus: the test
// starts a fake portal (python3-dbusmock with fake_portal.py), switches it and watches the
// program's reader follow. Runs inside dbus-run-session (see CMakeLists.txt).
#include "windows/desktop/portal_colour_scheme.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using cyclora::platform::PortalColourScheme;

namespace {

// The well-known bus name the fake portal takes; its presence on the session bus is how readiness
// is detected.
const QString portalName = QStringLiteral("org.freedesktop.portal.Desktop");

class FakePortal {
public:
    // Runs python3 -m dbusmock on the session bus with the fake portal template, passing the
    // starting scheme as a JSON parameter.
    explicit FakePortal(int scheme) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(CYCLORA_PYTHON),
                       {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--session"),
                        QStringLiteral("-t"), QStringLiteral(CYCLORA_FAKE_PORTAL),
                        QStringLiteral("-p"), QStringLiteral("{\"scheme\": %1}").arg(scheme)});
        // Polls for up to 20 seconds until the portal name is registered; started_ stays false on
        // timeout, and each test asserts on it before relying on the portal.
        started_ = QTest::qWaitFor(
            [] {
                return QDBusConnection::sessionBus().interface()->isServiceRegistered(portalName)
                    .value();
            },
            20000);
    }
    // Terminates the mock and waits up to 5 seconds, so the next test finds no portal name still
    // on the bus.
    ~FakePortal() {
        process_.terminate();
        process_.waitForFinished(5000);
    }
    bool started() const { return started_; }

    // Calls the mock's SetColorScheme method directly; any reply other than a normal method reply
    // fails the test with the bus error text.
    void setScheme(uint scheme) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            portalName, QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("SetColorScheme"));
        call << scheme;
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }

private:
    QProcess process_;
    bool started_ = false;
};

} // namespace

// No FakePortal is started here, so the reader must answer light without waiting for a timeout.
TEST(PortalColourScheme, WithoutAPortalTheDesktopIsLightAndNothingWaits) {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run inside dbus-run-session";
    QElapsedTimer clock;
    clock.start();
    const PortalColourScheme desktop;
    EXPECT_FALSE(desktop.prefersDark());
    EXPECT_LT(clock.elapsed(), 1500); // no portal on the bus: the answer comes at once
}

TEST(PortalColourScheme, ADarkDesktopReadsDarkAndSwitchingIsFollowed) {
    FakePortal portal(1);
    ASSERT_TRUE(portal.started());
    const PortalColourScheme desktop;
    EXPECT_TRUE(desktop.prefersDark());

    // The spy is attached after the first reading, so only the switches below are counted.
    QSignalSpy changed(&desktop, &PortalColourScheme::preferenceChanged);
    struct Step {
        uint value;
        bool dark;
    };
    // 2 prefers light, 0 has no preference, 1 prefers dark.
    const Step steps[] = {{2, false}, {1, true}, {0, false}, {1, true}};
    for (const Step& step : steps) {
        // Each step waits up to 5 seconds for at least one more signal than before, then checks
        // the new reading.
        const qsizetype before = changed.size();
        portal.setScheme(step.value);
        ASSERT_TRUE(QTest::qWaitFor([&] { return changed.size() > before; }, 5000))
            << "no change after " << step.value;
        EXPECT_EQ(desktop.prefersDark(), step.dark) << step.value;
    }
    // The same value again is no change.
    const qsizetype before = changed.size();
    // The last step already set 1; after a 300 ms pause the signal count must be unchanged.
    portal.setScheme(1);
    QTest::qWait(300);
    EXPECT_EQ(changed.size(), before);
}

TEST(PortalColourScheme, ALightDesktopReadsLight) {
    FakePortal portal(2);
    ASSERT_TRUE(portal.started());
    EXPECT_FALSE(PortalColourScheme().prefersDark());
}

int main(int argc, char** argv) {
    // The QCoreApplication provides the event loop that delivers the bus signals and that
    // QTest::qWaitFor spins.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
