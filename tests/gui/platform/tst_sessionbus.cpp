#include "gui/platform/SessionBus.h"

#include <QTest>

namespace {
const char variable[] = "DBUS_SESSION_BUS_ADDRESS";
} // namespace

class TestSessionBus : public QObject
{
    Q_OBJECT

private slots:
    // Only an address the session gave counts as a bus; without one, the process gets an address
    // that cannot be connected to, and the programs the user starts see the session as it was.
    void addressSettledBeforeStart_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("given"); // nothing: unset
        QTest::addColumn<bool>("available");
        QTest::newRow("unset") << std::optional<QByteArray>() << false;
        QTest::newRow("empty") << std::optional<QByteArray>("") << false;
        QTest::newRow("the session's bus")
            << std::optional<QByteArray>("unix:path=/run/user/1000/bus") << true;
    }
    void addressSettledBeforeStart()
    {
        QFETCH(std::optional<QByteArray>, given);
        if (given)
            qputenv(variable, *given);
        else
            qunsetenv(variable);

        SessionBus::preventAutolaunch();
        QTEST(SessionBus::available(), "available");
        const QByteArray address = qgetenv(variable);
        // Empty or unset, the bus library would launch a bus of its own.
        QVERIFY(!address.isEmpty());
        if (given && !given->isEmpty())
            QCOMPARE(address, *given);

        const QProcessEnvironment programs = SessionBus::environmentForPrograms();
        const QString name = QString::fromLatin1(variable);
        QCOMPARE(programs.contains(name), given && !given->isEmpty());
        if (given && !given->isEmpty())
            QCOMPARE(programs.value(name), QString::fromLatin1(*given));
    }
};

QTEST_MAIN(TestSessionBus)
#include "tst_sessionbus.moc"
