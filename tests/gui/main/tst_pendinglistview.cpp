/*
 * Tests the pending list's view itself. It checks how much the view repaints and lays out after a
 * change to a single row, whether row and position lookups hold on a 100000-row list, and what
 * tooltip and accessible name a cut row gives. For the repaint check, PaintRecorder is installed
 * on the viewport only after the window has settled. It gathers the region of every Paint event,
 * and the union's bounding rect is compared with the rect of the rows that the change should
 * touch. layoutPasses is read before and after the change to show that no new layout ran.
 */
#include "GuiFixture.h"
#include "gui/main/PendingListView.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <functional>
#include <limits>

using Change = std::function<void(ScheduleList &)>;
// Lets a lambda that edits ScheduleList be a QTest column.
Q_DECLARE_METATYPE(Change)

namespace {

// Gathers what the list's viewport repaints.
struct PaintRecorder : QObject
{
    QRegion painted;
    // Returns false so painting still happens. Regions add up across events.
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
        // This value is clipped by min(lastRepainted, lastShown), so it means every line from
        // firstRepainted down to the bottom of the view.
        const int bottom = std::numeric_limits<int>::max(); // to the last line in sight
        const auto text = [](ScheduleList &s) { s.replaceRow(3, QStringLiteral("changed")); };
        // Elapsed values are not drawn, so changing one repaints nothing.
        const auto elapsed = [](ScheduleList &s) { s.pending()->setElapsed(3, "99"); };
        // Row 150 of 200 is below the visible lines.
        const auto offScreen = [](ScheduleList &s) { s.replaceRow(150, QStringLiteral("far")); };
        const auto swap = [](ScheduleList &s) { s.swapRows(2, 3); };
        const auto insert = [](ScheduleList &s) { s.insertBefore(4, QStringLiteral("new")); };
        const auto remove = [](ScheduleList &s) { s.removeRow(4); };
        const auto append = [](ScheduleList &s) { s.addAtEnd(QStringLiteral("last")); };
        QTest::newRow("text of a row") << Change(text) << 3 << 3;
        QTest::newRow("hidden elapsed value") << Change(elapsed) << -1 << -1;
        QTest::newRow("row out of sight") << Change(offScreen) << -1 << -1;
        QTest::newRow("two rows swapped") << Change(swap) << 2 << 3;
        // Inserting or removing at row 4 shifts every later row, so the lines from row 4 to the
        // bottom repaint.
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
        // Lets the start-up paints and layouts finish before the baseline is taken.
        QTest::qWait(50);
        const int passes = view->layoutPasses();
        PaintRecorder recorder;
        view->viewport()->installEventFilter(&recorder);

        change(window.schedule());
        QTest::qWait(50);

        QCOMPARE(view->layoutPasses(), passes);
        const QRect shown = view->viewport()->rect();
        // The row under the viewport's bottom-left corner is the last one visible.
        const int lastShown = view->indexAt(shown.bottomLeft()).row();
        QRect expected;
        // When firstRepainted is -1 the loop never runs and expected stays a null rect, which an
        // empty painted region also has.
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
        // Row 76543 is far down the list, so scrolling and hit-testing work with large offsets.
        const QModelIndex target = view->model()->index(76543, 0);
        view->scrollTo(target);
        QTest::qWait(20);
        const QRect rect = view->visualRect(target);
        QVERIFY(view->viewport()->rect().contains(rect));
        QCOMPARE(view->indexAt(rect.center()), target);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(view->selectionModel()->selectedIndexes(), QModelIndexList{target});
        // End moves to the last row and must scroll it into view.
        QTest::keyClick(view, Qt::Key_End);
        QCOMPARE(view->currentIndex().row(), items.size() - 1);
        QVERIFY(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
    }

    // A row cut with "…" shows its whole text as a tooltip; a row that fits shows none. A screen
    // reader gets the whole text as the row's name either way.
    void cutRowTellsItsWholeText_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("cut");
        QTest::newRow("fits") << QStringLiteral("短い予定") << false;
        QTest::newRow("cut") << QStringLiteral("長い予定").repeated(40) + QStringLiteral("の最後")
                             << true;
        // The tooltip is parsed as HTML below, so this text comes back unchanged only if its tags
        // were shown as text.
        QTest::newRow("cut, markup taken as text")
            << QStringLiteral("<b>太字ではない</b>").repeated(30) << true;
    }
    void cutRowTellsItsWholeText()
    {
        QFETCH(QString, item);
        QFETCH(bool, cut);
        GuiFixture fx;
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        window.schedule().load(
            {QStringLiteral("active"), {QStringLiteral("first"), item}, QString()});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QListView *view = pendingList(window);
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());

        const QRect row = view->visualRect(window.schedule().pending()->index(1, 0));
        // Sends the ToolTip help event directly at the row's centre, with both the local and the
        // global position.
        QHelpEvent help(QEvent::ToolTip, row.center(), view->viewport()->mapToGlobal(row.center()));
        QApplication::sendEvent(view->viewport(), &help);
        if (cut) {
            QTRY_VERIFY(QToolTip::isVisible());
            QTextDocument shown;
            shown.setHtml(QToolTip::text());
            // Removes the newline and LineSeparator characters that the HTML round trip may add,
            // so the rest must equal the item.
            QCOMPARE(shown.toPlainText().remove(u'\n').remove(QChar::LineSeparator), item);
        } else {
            // Gives a tooltip that should not appear time to show up before the check.
            QTest::qWait(50);
            QVERIFY(!QToolTip::isVisible());
        }

        // The list's accessible children must include the whole item text as a name, whether or
        // not the row is cut.
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
        QStringList names;
        for (int i = 0; i < list->childCount(); ++i)
            names.append(list->child(i)->text(QAccessible::Name));
        QVERIFY2(names.contains(item), qPrintable(names.join(" | ")));
    }
};

QTEST_MAIN(TestPendingListView)
#include "tst_pendinglistview.moc"
