/*
 * Tests the window-mode helpers in WindowModes, each through a data table. They cover the opacity
 * for a transparency choice and the rounding of twips to a stored 16-bit coordinate. They also
 * cover the conversion of a stored cradle position to pixels, the match of that position against
 * the window, and whether the watch offers a return. The last is where the window goes when
 * compact mode ends. cradleMatchesInPixels chains cradlePixels into matchCradle, so a parked
 * position is computed and then recognised the same way.
 */
#include "core/appearance/WindowModes.h"

#include <QTest>

using namespace WindowModes;

// std::optional<Transparency> must be a registered metatype to serve as a QTest column; an empty
// optional stands for no choice being checked.
Q_DECLARE_METATYPE(std::optional<Transparency>)

class TestWindowModes : public QObject
{
    Q_OBJECT

private slots:
    void opacity_data();
    void opacity();
    void cradleCoordinate_data();
    void cradleCoordinate();
    void cradleMatchesInPixels_data();
    void cradleMatchesInPixels();
    void watch_data();
    void watch();
    void compactOffPosition_data();
    void compactOffPosition();
};

void TestWindowModes::opacity_data()
{
    QTest::addColumn<bool>("compact");
    QTest::addColumn<std::optional<Transparency>>("checked");
    QTest::addColumn<int>("expected");

    using T = std::optional<Transparency>;
    QTest::newRow("compact, 0%") << true << T(Transparency::None) << 255;
    // 255 × 0.75 is 191.25 and 255 × 0.5 is 127.5; the rows pin the results to 191 and 128.
    QTest::newRow("compact, 25%: 191, not 192") << true << T(Transparency::Quarter) << 191;
    QTest::newRow("compact, 50%: 128, not 127") << true << T(Transparency::Half) << 128;
    // Compact mode with nothing checked stays fully opaque, the same as 0%.
    QTest::newRow("compact, none checked") << true << T() << 255;
    // Outside compact mode the transparency choice never changes the opacity.
    QTest::newRow("normal mode ignores 50%") << false << T(Transparency::Half) << 255;
    QTest::newRow("normal mode ignores 25%") << false << T(Transparency::Quarter) << 255;
}

void TestWindowModes::opacity()
{
    QFETCH(bool, compact);
    QFETCH(std::optional<Transparency>, checked);
    QFETCH(int, expected);
    QCOMPARE(WindowModes::opacity(compact, checked), expected);
}

void TestWindowModes::cradleCoordinate_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("expected");

    QTest::newRow("whole") << 1005.0 << 1005;
    // Halves go to the nearest even integer: 1000.5 falls to 1000 and 1001.5 rises to 1002.
    QTest::newRow("half down to even") << 1000.5 << 1000;
    QTest::newRow("half up to even") << 1001.5 << 1002;
    QTest::newRow("negative half to even") << -2.5 << -2;
    QTest::newRow("largest") << 32767.0 << 32767;
    QTest::newRow("smallest") << -32768.0 << -32768;
    // Values past the qint16 range are clamped to its ends rather than wrapped.
    QTest::newRow("beyond the right end is held") << 40000.0 << 32767;
    QTest::newRow("rounding up past the end is held") << 32767.5 << 32767;
    QTest::newRow("beyond the left end is held") << -40000.0 << -32768;
    // 98304 cut to 16 bits would wrap to −32768; the row demands the right end, 32767.
    QTest::newRow("far beyond does not wrap") << 98304.0 << 32767;
}

void TestWindowModes::cradleCoordinate()
{
    QFETCH(double, twips);
    QFETCH(int, expected);
    // The cast to int lets QCOMPARE match the int column.
    QCOMPARE(int(WindowModes::cradleCoordinate(twips)), expected);
}

void TestWindowModes::cradleMatchesInPixels_data()
{
    QTest::addColumn<QPoint>("window");
    QTest::addColumn<int>("cradleLeft");
    QTest::addColumn<int>("cradleTop");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("left");

    // 1000 twips at 96 dpi fall between pixels 66 and 67; a window sent there stands at 67.
    QTest::newRow("twips between pixels") << QPoint(67, 67) << 1000 << 1000 << 96.0 << true << true;
    QTest::newRow("never set: top left corner") << QPoint(0, 0) << 0 << 0 << 96.0 << true << true;
    // Top and left are judged separately: a window one pixel to the right keeps its top match and
    // loses the left.
    QTest::newRow("moved right") << QPoint(68, 67) << 1000 << 1000 << 96.0 << true << false;
    QTest::newRow("moved down") << QPoint(67, 66) << 1000 << 1000 << 96.0 << false << true;
    // With 1440 twips to the inch, 1500 twips at 144 dpi are 150 px and −750 are −75 px; negative
    // positions must match too.
    QTest::newRow("stored at another resolution")
        << QPoint(150, -75) << 1500 << -750 << 144.0 << true << true;
}

void TestWindowModes::cradleMatchesInPixels()
{
    QFETCH(QPoint, window);
    QFETCH(int, cradleLeft);
    QFETCH(int, cradleTop);
    QFETCH(double, dpi);
    QFETCH(bool, top);
    QFETCH(bool, left);
    // Stored cradle values are qint16, so the int columns are narrowed before conversion.
    const QPoint parked = cradlePixels(qint16(cradleLeft), qint16(cradleTop), dpi);
    const CradleMatch match = matchCradle(window, parked);
    QCOMPARE(match.top, top);
    QCOMPARE(match.left, left);
    // Where the window is sent is where it is recognised.
    const CradleMatch there = matchCradle(parked, parked);
    QVERIFY(there.top && there.left);
}

void TestWindowModes::watch_data()
{
    QTest::addColumn<bool>("minimized");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("offers");

    // A compact window at the cradle offers no return; leaving it along either axis does.
    QTest::newRow("parked") << false << true << true << true << false;
    QTest::newRow("moved sideways") << false << true << true << false << true;
    QTest::newRow("moved down") << false << true << false << true << true;
    // A minimized window offers nothing even when neither axis matches.
    QTest::newRow("minimized away from it") << true << true << false << false << false;
    // Outside compact mode only the top match decides, so a left mismatch alone offers nothing.
    QTest::newRow("normal mode, only the top counts") << false << false << true << false << false;
    QTest::newRow("normal mode, top moved") << false << false << false << true << true;
}

void TestWindowModes::watch()
{
    QFETCH(bool, minimized);
    QFETCH(bool, compact);
    QFETCH(bool, top);
    QFETCH(bool, left);
    QFETCH(bool, offers);
    QCOMPARE(watchOffersReturn(minimized, compact, CradleMatch{top, left}), offers);
}

void TestWindowModes::compactOffPosition_data()
{
    QTest::addColumn<bool>("cradleOn");
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("left");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("expected");

    // The same point is passed as the window's position in compactOffPosition; rows that keep the
    // window expect it back unchanged.
    const QPoint current(40, 30);
    const QRect primary(0, 0, 1920, 1080);
    // The normal frame is 481 x 321: the centre uses the height the window has just regained.
    QTest::newRow("at the cradle: centred") << true << true << true << primary << QPoint(719, 379);
    // The centre is offset by the screen's origin: 1920 + 399.5 and 100 + 351.5 are expected as
    // 2319 and 451.
    QTest::newRow("at the cradle on a second screen")
        << true << true << true << QRect(1920, 100, 1280, 1024) << QPoint(2319, 451);
    // Either axis off the cradle, or the cradle switched off, leaves the window where it is.
    QTest::newRow("moved sideways: stays") << true << true << false << primary << current;
    QTest::newRow("moved down: stays") << true << false << true << primary << current;
    QTest::newRow("cradle off: stays") << false << true << true << primary << current;
}

void TestWindowModes::compactOffPosition()
{
    QFETCH(bool, cradleOn);
    QFETCH(bool, top);
    QFETCH(bool, left);
    QFETCH(QRect, screen);
    QFETCH(QPoint, expected);
    // This point must equal current in the data function, or the rows that keep the window fail.
    QCOMPARE(positionAfterCompactOff(QPoint(40, 30), cradleOn, CradleMatch{top, left}, screen,
                                     QSize(481, 321)),
             expected);
}

QTEST_APPLESS_MAIN(TestWindowModes)
#include "tst_windowmodes.moc"
