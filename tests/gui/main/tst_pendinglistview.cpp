#include "GuiFixture.h"
#include "gui/main/PendingListView.h"

#include <QPaintEvent>
#include <QTest>

#include <functional>
#include <limits>

using Change = std::function<void(ScheduleList &)>;
Q_DECLARE_METATYPE(Change)

namespace {

// Gathers what the list's viewport repaints.
struct PaintRecorder : QObject
{
    QRegion painted;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

} // namespace

class TestPendingListView : public QObject
{
    Q_OBJECT

private slots:
    // A change to single rows of a long list lays nothing out again and repaints only the lines
    // it touches, down to the bottom of the view where rows move.
    void singleRowChangesRepaintOnlyTheirLines_data()
    {
        QTest::addColumn<Change>("change");
        // The rows whose lines are repainted; none when first is -1.
        QTest::addColumn<int>("firstRepainted");
        QTest::addColumn<int>("lastRepainted");
        const int bottom = std::numeric_limits<int>::max(); // to the last line in sight
        const auto text = [](ScheduleList &s) { s.replaceRow(3, QStringLiteral("changed")); };
        const auto elapsed = [](ScheduleList &s) { s.pending()->setElapsed(3, "99"); };
        const auto offScreen = [](ScheduleList &s) { s.replaceRow(150, QStringLiteral("far")); };
        const auto swap = [](ScheduleList &s) { s.swapRows(2, 3); };
        const auto insert = [](ScheduleList &s) { s.insertBefore(4, QStringLiteral("new")); };
        const auto remove = [](ScheduleList &s) { s.removeRow(4); };
        const auto append = [](ScheduleList &s) { s.addAtEnd(QStringLiteral("last")); };
        QTest::newRow("text of a row") << Change(text) << 3 << 3;
        QTest::newRow("hidden elapsed value") << Change(elapsed) << -1 << -1;
        QTest::newRow("row out of sight") << Change(offScreen) << -1 << -1;
        QTest::newRow("two rows swapped") << Change(swap) << 2 << 3;
        QTest::newRow("row inserted") << Change(insert) << 4 << bottom;
        QTest::newRow("row removed") << Change(remove) << 4 << bottom;
        QTest::newRow("row added out of sight") << Change(append) << -1 << -1;
    }
    void singleRowChangesRepaintOnlyTheirLines()
    {
        QFETCH(Change, change);
        QFETCH(int, firstRepainted);
        QFETCH(int, lastRepainted);

        GuiFixture fx;
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        QStringList items;
        for (int i = 0; i < 200; ++i)
            items.append(QStringLiteral("item %1").arg(i));
        window.schedule().load({QStringLiteral("active"), items, QString()});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *view = qobject_cast<PendingListView *>(pendingList(window));
        QVERIFY(view);
        QTest::qWait(50);
        const int passes = view->layoutPasses();
        PaintRecorder recorder;
        view->viewport()->installEventFilter(&recorder);

        change(window.schedule());
        QTest::qWait(50);

        QCOMPARE(view->layoutPasses(), passes);
        const QRect shown = view->viewport()->rect();
        const int lastShown = view->indexAt(shown.bottomLeft()).row();
        QRect expected;
        for (int row = firstRepainted; row >= 0 && row <= std::min(lastRepainted, lastShown); ++row)
            expected |= view->visualRect(window.schedule().pending()->index(row, 0));
        QCOMPARE(recorder.painted.boundingRect(), expected & shown);
    }

    // Rows are found by position both ways, also after scrolling far down a long list.
    void rowsFoundByPosition()
    {
        GuiFixture fx;
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        QStringList items;
        for (int i = 0; i < 100000; ++i)
            items.append(QStringLiteral("item %1").arg(i));
        window.schedule().load({QStringLiteral("active"), items, QString()});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QListView *view = pendingList(window);
        const QModelIndex target = window.schedule().pending()->index(76543, 0);
        view->scrollTo(target);
        QTest::qWait(20);
        const QRect rect = view->visualRect(target);
        QVERIFY(view->viewport()->rect().contains(rect));
        QCOMPARE(view->indexAt(rect.center()), target);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(view->selectionModel()->selectedIndexes(), QModelIndexList{target});
        QTest::keyClick(view, Qt::Key_End);
        QCOMPARE(view->currentIndex().row(), items.size() - 1);
        QVERIFY(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
    }
};

QTEST_MAIN(TestPendingListView)
#include "tst_pendinglistview.moc"
