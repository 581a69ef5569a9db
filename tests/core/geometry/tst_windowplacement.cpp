/*
 * Checks WindowPlacement::onScreen, which returns where a window frame's top-left corner should go
 * so the frame lies within an available screen area, given every screen's area and the primary's.
 * Rows push frames back from each edge, pick the screen a frame overlaps most, and centre on the
 * primary any frame that meets no screen.
 */
#include "TestRows.h"
#include "core/geometry/WindowPlacement.h"

#include <QTest>

namespace {
// A 1280 x 1024 primary screen with a 30 px panel at its top, and a smaller screen to its right.
const QRect primary(0, 30, 1280, 994);
const QRect second(1280, 0, 800, 600);

struct PlacementRow
{
    QString name;
    QRect frame;
    QList<QRect> screens;
    QPoint expected;
};
} // namespace

Q_DECLARE_METATYPE(PlacementRow)

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void onScreen_data()
    {
        // Frames pushed back end at the edges: 1280 − 330 = 950, 1024 − 343 = 681, 1024 − 77 =
        // 947; a frame meeting no screen is centred on the primary at (1280 − 330) / 2 = 475 and
        // 30 + (994 − 343) / 2 = 355, the half pixel dropped.
        const QList<QRect> one{primary};
        // With two screens a frame goes to the one it overlaps most: at x = 1200 it overlaps the
        // primary by 80 and the second by 250, so it moves to 1280; at 1100 it is 180 against 150
        // and stays at 950 on the primary.
        const QList<QRect> two{primary, second};
        // The normal window (330 x 343) and the compact one (330 x 77).
        addRows<PlacementRow>({
            {"inside stays", QRect(100, 200, 330, 343), one, {100, 200}},
            {"at the very edges stays", QRect(950, 681, 330, 343), one, {950, 681}},
            {"normal window grown below the bottom edge moves up",
             QRect(400, 947, 330, 343),
             one,
             {400, 681}},
            {"partly beyond the left edge", QRect(-100, 200, 330, 343), one, {0, 200}},
            {"partly beyond the right edge", QRect(1200, 200, 330, 343), one, {950, 200}},
            {"title bar under the panel", QRect(100, 10, 330, 343), one, {100, 30}},
            {"above the screen", QRect(100, -300, 330, 343), one, {100, 30}},
            {"beyond a corner", QRect(1250, 1000, 330, 77), one, {950, 947}},
            {"meets no screen: far right", QRect(4000, 200, 330, 343), one, {475, 355}},
            {"meets no screen: wholly beyond the left edge",
             QRect(-400, 200, 330, 343),
             one,
             {475, 355}},
            {"meets no screen: far below", QRect(100, 5000, 330, 77), one, {475, 488}},
            {"cradle of a larger desktop on the smaller screen",
             QRect(2000, 560, 330, 77),
             two,
             {1750, 523}},
            {"kept on the screen it overlaps most", QRect(1200, 100, 330, 343), two, {1280, 100}},
            {"straddling, mostly on the primary", QRect(1100, 100, 330, 343), two, {950, 100}},
            {"bottom of the smaller screen", QRect(1500, 500, 330, 343), two, {1500, 257}},
            {"between screens but on neither", QRect(1500, 700, 330, 200), two, {475, 427}},
            {"larger than the screen keeps its corner on it",
             QRect(-50, -50, 1400, 1100),
             one,
             {0, 30}},
        });
    }
    void onScreen()
    {
        QFETCH(PlacementRow, row);
        QCOMPARE(WindowPlacement::onScreen(row.frame, row.screens, primary), row.expected);
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
