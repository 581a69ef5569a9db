/*
 * Feeds PlatformSelection::platformFor four environment values and checks the Qt platform name it
 * returns, where an empty result means no platform is asked for.
 */
#include "gui/platform/PlatformSelection.h"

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
        // chosen is a platform the user already set; platform is the expected answer.
        QTest::addColumn<QByteArray>("platform");
        // Either a Wayland socket or a wayland session type, together with an X display, leads to
        // xcb.
        QTest::newRow("wayland socket with X server")
            << QByteArray("wayland-0") << QByteArray("") << QByteArray(":0") << QByteArray()
            << QByteArray("xcb");
        QTest::newRow("wayland session with X server")
            << QByteArray() << QByteArray("wayland") << QByteArray(":1") << QByteArray()
            << QByteArray("xcb");
        // Without an X display nothing is forced, even under Wayland.
        QTest::newRow("wayland without X server")
            << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray() << QByteArray()
            << QByteArray();
        QTest::newRow("X11 session") << QByteArray() << QByteArray("x11") << QByteArray(":0")
                                     << QByteArray() << QByteArray();
        // A user choice wins: nothing is returned even where xcb would otherwise be picked.
        QTest::newRow("user set the platform")
            << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0")
            << QByteArray("wayland") << QByteArray();
    }
    void platformFor()
    {
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, sessionType);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, chosen);
        const PlatformSelection::Environment environment{waylandDisplay, sessionType, display,
                                                         chosen};
        QTEST(PlatformSelection::platformFor(environment), "platform");
    }
};

// No widgets are built, so a guiless application is enough.
QTEST_GUILESS_MAIN(TestPlatformSelection)
#include "tst_platformselection.moc"
