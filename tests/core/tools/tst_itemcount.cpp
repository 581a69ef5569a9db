/*
 * Checks ItemCount's total over a ScheduleList loaded with pending texts and then given an active
 * item. A non-empty active item adds one to the pending count, an empty one adds nothing, and
 * text() writes the total with the 項目 suffix.
 */
#include "FakeClock.h"
#include "core/schedule/ScheduleList.h"
#include "core/tools/ItemCount.h"

#include <QTest>

class TestItemCount : public QObject
{
    Q_OBJECT

private slots:
    void count_data()
    {
        QTest::addColumn<QString>("active");
        QTest::addColumn<QStringList>("pending");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty schedule") << "" << QStringList{} << "0項目";
        QTest::newRow("active item and four pending")
            << "a" << QStringList{"b", "c", "d", "e"} << "5項目";
        // Only emptiness decides, so an active item made of spaces is counted.
        QTest::newRow("active item of spaces counts") << "  " << QStringList{} << "1項目";
        QTest::newRow("no active item") << "" << QStringList{"b", "c", "d"} << "3項目";
    }
    void count()
    {
        QFETCH(QString, active);
        QFETCH(QStringList, pending);
        FakeClock clock;
        ScheduleList schedule(clock);
        schedule.load({QString(), pending, {}});
        schedule.setActive(active);
        QTEST(ItemCount::text(ItemCount::count(schedule)), "text");
    }
};

QTEST_GUILESS_MAIN(TestItemCount)
#include "tst_itemcount.moc"
