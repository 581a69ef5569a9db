/*
 * Checks that a timer reminder, besides its box, is sent to the desktop notification service over
 * D-Bus, and that without such a service only the box appears. main starts a private dbus-daemon
 * and points DBUS_SESSION_BUS_ADDRESS at it before QApplication exists. initTestCase opens a
 * second, named connection to that bus and exports NotificationService on it. Each test that wants
 * the service claims the well-known name and gives it back at its end, so the test without a
 * service, which runs later, finds the name free.
 */
#include "GuiFixture.h"
#include "core/menu/MenuName.h"
#include "gui/timer/TimerCommands.h"

#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace {

// Stands in for the desktop's notification service and remembers what it was asked to show.
class NotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // One recorded Notify call, holding only the arguments the tests compare.
    struct Call
    {
        QString appName;
        QString summary;
        QString body;
    };
    QList<Call> calls;
    // The capabilities the service reports. A test sets them before the reminder to choose how the
    // body must be escaped.
    QStringList capabilities{QStringLiteral("body")};

public slots:
    QStringList GetCapabilities() { return capabilities; }
    // The parameters follow the Notify method of the notification specification: app name, id to
    // replace, icon, summary, body, actions, hints and timeout. The returned id is the call's
    // count, starting at 1.
    uint Notify(const QString &appName, uint, const QString &, const QString &summary,
                const QString &body, const QStringList &, const QVariantMap &, int)
    {
        calls.append({appName, summary, body});
        return uint(calls.size());
    }
};

// The name of the test's own connection. It is kept apart from the program's session-bus
// connection, so the program's call travels through the daemon to reach the service.
const char serviceConnection[] = "notification-service";

} // namespace

class TestDesktopNotification : public QObject
{
    Q_OBJECT
public:
    // The address of the test's own bus, empty when it could not be started.
    explicit TestDesktopNotification(const QString &busAddress) : m_address(busAddress) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void reminderReachesTheDesktop_data();
    void reminderReachesTheDesktop();
    void withoutAServiceOnlyTheBoxAppears();

private:
    QString m_address;
    NotificationService m_service;
};

void TestDesktopNotification::initTestCase()
{
    // An empty address means PrivateBus could not start a daemon, so every test is skipped.
    if (m_address.isEmpty())
        QSKIP("dbus-daemon could not be started (is the dbus package installed?)");
    QDBusConnection connection = QDBusConnection::connectToBus(m_address, serviceConnection);
    QVERIFY2(connection.isConnected(), qPrintable(connection.lastError().message()));
    // The session bus is the private daemon, through the environment variable set in main.
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    // ExportAllSlots makes GetCapabilities and Notify callable under the standard object path.
    QVERIFY(connection.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &m_service,
                                      QDBusConnection::ExportAllSlots));
}

void TestDesktopNotification::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(serviceConnection);
}

void TestDesktopNotification::reminderReachesTheDesktop_data()
{
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<QString>("wantBody");

    // With plain body support, the text goes out unchanged, with lines joined by a bare newline
    // and no trailing one. With body-markup, the characters <, > and & are escaped so the desktop
    // shows them literally.
    QTest::newRow("plain body") << QStringList{"body"} << "9:5t <b>電話</b> & 折り返し\n9:5t 会議";
    QTest::newRow("body read as markup")
        << QStringList{"body", "body-markup"}
        << "9:5t &lt;b&gt;電話&lt;/b&gt; &amp; 折り返し\n9:5t 会議";
}

void TestDesktopNotification::reminderReachesTheDesktop()
{
    QFETCH(QStringList, capabilities);

    // Looks up by name the connection opened in initTestCase.
    QDBusConnection service = QDBusConnection(QString::fromLatin1(serviceConnection));
    // The well-known name is claimed only for this test and is released at its end.
    QVERIFY(service.registerService(QStringLiteral("org.freedesktop.Notifications")));
    m_service.calls.clear();
    m_service.capabilities = capabilities;

    GuiFixture fx;
    fx.clock.set(QDateTime(QDate(2026, 12, 13), QTime(9, 5, 20)));
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    fx.dialogs.clear();
    window.options().setTimerOn(true);
    window.schedule().load({"9:5t <b>電話</b> & 折り返し", {"9:5t 会議"}, {}});
    // Calls the alarm check directly instead of waiting for a tick.
    window.findChild<TimerCommands *>()->checkAlarms();

    // The box text uses CRLF with a trailing line break, unlike the notification body.
    const QString message = QStringLiteral("9:5t <b>電話</b> & 折り返し\r\n9:5t 会議\r\n");
    QCOMPARE(fx.dialogs.messages,
             (QList<MessageRequest>{{"タイマー", message, MessageIcon::Information,
                                     MessageButton::Ok, MessageButton::Ok}}));
    // The D-Bus call arrives asynchronously, so the count is polled until it appears.
    QTRY_COMPARE(m_service.calls.size(), 1);
    QCOMPARE(m_service.calls[0].summary, QStringLiteral("タイマー"));
    QTEST(m_service.calls[0].body, "wantBody");
    QVERIFY(!m_service.calls[0].appName.isEmpty());
    QVERIFY(service.unregisterService(QStringLiteral("org.freedesktop.Notifications")));
}

void TestDesktopNotification::withoutAServiceOnlyTheBoxAppears()
{
    // Relies on reminderReachesTheDesktop, which is declared and therefore run earlier, having
    // released the name.
    QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QStringLiteral("org.freedesktop.Notifications")));
    GuiFixture fx;
    fx.clock.set(QDateTime(QDate(2026, 12, 13), QTime(9, 5, 20)));
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    fx.dialogs.clear();
    window.schedule().load({"9:5t 電話", {}, {}});
    window.setStatus(QStringLiteral("before"));
    window.findChild<TimerCommands *>()->checkAlarms();
    QCOMPARE(fx.dialogs.messages.size(), 1);
    // The box still clears the status set before it, even with no service to reach.
    QCOMPARE(window.status(), QString());
    QTest::qWait(300); // the unanswered call must not come back as an error anywhere
    QCOMPARE(fx.dialogs.messages.size(), 1);
    QCOMPARE(window.status(), QString());
}

namespace {
// A session bus of the test's own, so that no real desktop sees the reminders. It has to exist
// before the application object does: Qt settles on its session bus once per process.
struct PrivateBus
{
    QProcess daemon;
    QString address;

    PrivateBus()
    {
        daemon.setProgram(QStringLiteral("dbus-daemon"));
        daemon.setArguments({"--session", "--nofork", "--print-address"});
        daemon.start();
        // Without a running dbus-daemon, the address stays empty and initTestCase skips.
        if (!daemon.waitForStarted(5000))
            return;
        // --print-address writes the bus address as one line; up to 50 waits of 100 ms give it
        // about five seconds to appear.
        for (int waited = 0; address.isEmpty() && waited < 50; ++waited) {
            daemon.waitForReadyRead(100);
            address = QString::fromUtf8(daemon.readLine()).trimmed();
        }
        // Set before QApplication exists, so the session-bus connection Qt makes later reaches
        // this daemon.
        if (!address.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    }
    ~PrivateBus()
    {
        // Nothing to stop if the daemon never started or has already ended.
        if (daemon.state() == QProcess::NotRunning)
            return;
        daemon.terminate();
        daemon.waitForFinished(5000);
    }
};
} // namespace

int main(int argc, char **argv)
{
    // Constructed first so that the variable is set before QApplication is created.
    PrivateBus bus;
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // The address is passed on so that initTestCase can skip when it is empty.
    TestDesktopNotification test(bus.address);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_desktopnotification.moc"
