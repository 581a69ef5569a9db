#include "PlatformSelection.h"

#include <QTest>

// Which platform the program asks Qt for before the application exists.
class TestPlatformSelection : public QObject
{
    Q_OBJECT

private slots:
    void platformFor_data()
    {
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("platform");
        const QStringList plain{"zumok"};
        QTest::newRow("wayland socket with X server")
            << QByteArray("wayland-0") << QByteArray("") << QByteArray(":0") << QByteArray()
            << plain << QByteArray("xcb");
        QTest::newRow("wayland session with X server")
            << QByteArray() << QByteArray("wayland") << QByteArray(":1") << QByteArray() << plain
            << QByteArray("xcb");
        QTest::newRow("wayland without X server")
            << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray() << QByteArray()
            << plain << QByteArray();
        QTest::newRow("X11 session") << QByteArray() << QByteArray("x11") << QByteArray(":0")
                                     << QByteArray() << plain << QByteArray();
        QTest::newRow("user set the platform")
            << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0")
            << QByteArray("wayland") << plain << QByteArray();
        QTest::newRow("user gave -platform")
            << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0") << QByteArray()
            << QStringList{"zumok", "/widemode", "-platform", "wayland"} << QByteArray();
        QTest::newRow("program name is not an option")
            << QByteArray("wayland-0") << QByteArray() << QByteArray(":0") << QByteArray()
            << QStringList{"-platform"} << QByteArray("xcb");
    }
    void platformFor()
    {
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, sessionType);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, chosen);
        QFETCH(QStringList, arguments);
        const PlatformSelection::Environment environment{waylandDisplay, sessionType, display,
                                                         chosen};
        QTEST(PlatformSelection::platformFor(environment, arguments), "platform");
    }
};

QTEST_GUILESS_MAIN(TestPlatformSelection)
#include "tst_platformselection.moc"
