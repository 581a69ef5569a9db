/*
 * Checks DialogPlacement::besideOwner, which picks a top-left corner so that a 300x200 dialog sits
 * beside its owner window on a 1280x1024 screen and leaves it where it is when no side has room.
 * Each row gives an owner and the expected corner; besideOwner also checks that any dialog that
 * moved lies wholly on the screen and clear of the owner.
 */
#include "TestRows.h"
#include "core/geometry/DialogPlacement.h"

#include <QTest>

// Screen 1280x1024; the dialog is 300x200 wherever it starts.
struct PlacementRow
{
    QString name;
    QRect owner;
    QPoint expected;
};
Q_DECLARE_METATYPE(PlacementRow)

class TestDialogPlacement : public QObject
{
    Q_OBJECT

private slots:
    void besideOwner_data();
    void besideOwner();
};

namespace {
const QRect screen(0, 0, 1280, 1024);
// Centred on the screen: (1280 − 300) / 2 = 490 and (1024 − 200) / 2 = 412.
const QRect dialog(490, 412, 300, 200);
} // namespace

void TestDialogPlacement::besideOwner_data()
{
    // The rows show an 8-pixel gap: right of an owner ending at x = 600 gives 608, left of one
    // starting at 800 gives 800 − 300 − 8 = 492, below one ending at y = 500 gives 508, and above
    // one starting at 600 gives 600 − 200 − 8 = 392.
    addRows<PlacementRow>({
        {"room on the right", QRect(100, 100, 500, 400), QPoint(608, 100)},
        {"right edge taken, goes left", QRect(800, 100, 470, 400), QPoint(492, 100)},
        {"as wide as the screen, goes below", QRect(0, 100, 1280, 400), QPoint(0, 508)},
        {"as wide, low on the screen, goes above", QRect(0, 600, 1280, 400), QPoint(0, 392)},
        // The owner's top is kept as far as the screen allows, so the whole dialog stays on it.
        {"owner near the bottom, lined up with the screen", QRect(100, 900, 500, 100),
         QPoint(608, 824)},
        {"owner partly off the top", QRect(100, -50, 500, 400), QPoint(608, 0)},
        {"no side has room, stays put", QRect(0, 0, 1280, 1024), dialog.topLeft()},
    });
}

void TestDialogPlacement::besideOwner()
{
    QFETCH(PlacementRow, row);
    const QPoint corner = DialogPlacement::besideOwner(dialog, row.owner, screen);
    QCOMPARE(corner, row.expected);
    // A dialog left in place may overlap its owner, so only moved ones are held to these rules.
    if (corner != dialog.topLeft()) {
        const QRect placed(corner, dialog.size());
        QVERIFY(screen.contains(placed));
        QVERIFY(!placed.intersects(row.owner));
    }
}

QTEST_APPLESS_MAIN(TestDialogPlacement)
#include "tst_dialogplacement.moc"
