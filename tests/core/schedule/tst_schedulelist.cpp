/*
 * Checks ScheduleList against a fake clock. It covers text cleaning, date stamps, and how the
 * progress commands move items and bank elapsed time under both counting methods. It also covers
 * parking the active item around whole-list dialogs, one changed signal per command, modified
 * tracking against saved revisions, and undo/redo history. The table-driven tests take their cases
 * from the row structs built in the anonymous namespace, which are handed to addRows. Most cases
 * seed pending values 100, 200, 300 and an active value of 7, so an item moved with the wrong
 * value shows at once.
 */
#include "FakeClock.h"
#include "TestRows.h"
#include "core/schedule/CleanItemText.h"
#include "core/schedule/DateStamp.h"
#include "core/schedule/ScheduleList.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// The round-trip tests run on their own clock from this moment, so the stamps they expect can be
// composed from it and from 80 seconds later.
const QDateTime roundTripStart{QDate(2026, 12, 13), QTime(9, 0, 0)};

// One progress() case: the operation runs 20 seconds after fill, and its result is checked against
// the expected active item, pending texts and elapsed values.
struct ProgressRow
{
    QString name;
    // This is a member function with no arguments, called as (schedule.*operation)().
    void (ScheduleList::*operation)() = nullptr;
    CountingMethod method = CountingMethod::WhileActive;
    // This is the same 7 that fill sets, so most rows leave it as it is.
    QString activeElapsedBefore = QStringLiteral("7");
    QString active;
    QStringList pending;
    QStringList elapsed;
    QString activeElapsed;
};

// From active a (7 banked seconds) with pending x, y, z (100, 200, 300), 20 seconds later.
QList<ProgressRow> progressRows()
{
    // This is stamp text, not a clock reading: under count-always a value holds the moment
    // counting began, and the operations must carry it unchanged.
    const QString start = QStringLiteral("2026年12月1日0時0分0秒");
    // Worked through under count-while-active: postpone and hold bank a's 7 seconds plus the 20
    // that passed, giving 27, at the end or at the front respectively. x becomes active with its
    // 100, and complete drops a altogether.
    return {
        {.name = "complete",
         .operation = &ScheduleList::complete,
         .active = "x",
         .pending = {"y", "z"},
         .elapsed = {"200", "300"},
         .activeElapsed = "100"},
        {.name = "postpone banks",
         .operation = &ScheduleList::postpone,
         .active = "x",
         .pending = {"y", "z", "a"},
         .elapsed = {"200", "300", "27"},
         .activeElapsed = "100"},
        {.name = "hold banks",
         .operation = &ScheduleList::hold,
         .active = "x",
         .pending = {"a", "y", "z"},
         .elapsed = {"27", "200", "300"},
         .activeElapsed = "100"},
        {.name = "postpone count-always carries the stamp",
         .operation = &ScheduleList::postpone,
         .method = CountingMethod::Always,
         .activeElapsedBefore = start,
         .active = "x",
         .pending = {"y", "z", "a"},
         .elapsed = {"200", "300", start},
         .activeElapsed = "100"},
        {.name = "hold count-always",
         .operation = &ScheduleList::hold,
         .method = CountingMethod::Always,
         .activeElapsedBefore = start,
         .active = "x",
         .pending = {"a", "y", "z"},
         .elapsed = {start, "200", "300"},
         .activeElapsed = "100"},
        {.name = "move active into the list",
         .operation = &ScheduleList::moveActiveToPending,
         .active = "",
         .pending = {"a", "x", "y", "z"},
         .elapsed = {"27", "100", "200", "300"},
         .activeElapsed = "0"},
    };
}

// One dialogRoundTrip() case: the starting list, the pending rows while the dialog is open, and
// the active item with its two elapsed fields after the dialog closes.
struct RoundTripRow
{
    QString name;
    CountingMethod method = CountingMethod::WhileActive;
    QString activeElapsedBefore = QStringLiteral("7");
    QString active;
    QStringList pending;
    QStringList pendingWhileOpen;
    QStringList elapsedWhileOpen;
    QString activeAfter;
    QStringList pendingAfter;
    QString activeElapsedAfter;
    QString activeSinceAfter;
};

QList<RoundTripRow> roundTripRows()
{
    // closed is 20 seconds before the dialog plus 60 during it. Under count-while-active the
    // restored item restarts its since stamp here.
    const QString start = DateStamp::compose(roundTripStart);
    const QString closed = DateStamp::compose(roundTripStart.addSecs(80));
    const QStringList xyz{"x", "y", "z"};
    // A blank active item is not parked, and restoring brings the first pending item up all the
    // same. With nothing at all to move, the 7 and the start stamp stay as they were.
    return {
        // The dialog's 60 seconds are not counted; the 20 before it are banked.
        {.name = "active item, count-while-active",
         .active = " a\t",
         .pending = xyz,
         .pendingWhileOpen = {"a", "x", "y", "z"},
         .elapsedWhileOpen = {"27", "100", "200", "300"},
         .activeAfter = "a",
         .pendingAfter = xyz,
         .activeElapsedAfter = "27",
         .activeSinceAfter = closed},
        // The start stamp travels untouched, so the dialog's time counts.
        {.name = "active item, count-always",
         .method = CountingMethod::Always,
         .activeElapsedBefore = start,
         .active = "a",
         .pending = xyz,
         .pendingWhileOpen = {"a", "x", "y", "z"},
         .elapsedWhileOpen = {start, "100", "200", "300"},
         .activeAfter = "a",
         .pendingAfter = xyz,
         .activeElapsedAfter = start,
         .activeSinceAfter = start},
        {.name = "no active item: the first pending item comes up",
         .active = "",
         .pending = xyz,
         .pendingWhileOpen = xyz,
         .elapsedWhileOpen = {"100", "200", "300"},
         .activeAfter = "x",
         .pendingAfter = {"y", "z"},
         .activeElapsedAfter = "100",
         .activeSinceAfter = closed},
        {.name = "blank active item is not moved",
         .active = " \t ",
         .pending = xyz,
         .pendingWhileOpen = xyz,
         .elapsedWhileOpen = {"100", "200", "300"},
         .activeAfter = "x",
         .pendingAfter = {"y", "z"},
         .activeElapsedAfter = "100",
         .activeSinceAfter = closed},
        {.name = "active item alone",
         .active = "a",
         .pending = {},
         .pendingWhileOpen = {"a"},
         .elapsedWhileOpen = {"27"},
         .activeAfter = "a",
         .pendingAfter = {},
         .activeElapsedAfter = "27",
         .activeSinceAfter = closed},
        {.name = "empty schedule",
         .active = "",
         .pending = {},
         .pendingWhileOpen = {},
         .elapsedWhileOpen = {},
         .activeAfter = "",
         .pendingAfter = {},
         .activeElapsedAfter = "7",
         .activeSinceAfter = start},
    };
}

// One command's steps on the list active, pending b, c, d and memo "m", just loaded.
struct ChangeRow
{
    // Shown as the test row's name.
    QString name;
    // The steps run once on the freshly loaded list.
    std::function<void(ScheduleList &)> steps;
    // How many `changed` the steps give (at most one) and whether they leave the list modified.
    int changes = 1;
    bool modified = true;
    // Rows set this to "" or " " to check the cases without an active item.
    QString active = QStringLiteral("a");
};

QList<ChangeRow> changeRows()
{
    using S = ScheduleList;
    // This wraps steps between parking and restoring, the way a whole-list dialog does. When
    // nothing happens in between, the pair must produce no change and no modification.
    const auto parkedAround = [](std::function<void(S &)> meanwhile) {
        return [meanwhile](S &s) {
            s.moveActiveToPending();
            meanwhile(s);
            s.restoreActiveFromPending();
        };
    };
    const auto nothing = [](S &) {};
    // Steps that leave the text as it was give no changed and no modification. load and
    // emptyAsNewList do announce a change but leave the list unmodified.
    return {
        {.name = "set active", .steps = [](S &s) { s.setActive("x"); }},
        {.name = "set active, same text",
         .steps = [](S &s) { s.setActive("a"); },
         .changes = 0,
         .modified = false},
        {.name = "set memo", .steps = [](S &s) { s.setMemo("n"); }},
        {.name = "set memo, same text",
         .steps = [](S &s) { s.setMemo("m"); },
         .changes = 0,
         .modified = false},
        {.name = "place first item", .steps = [](S &s) { s.placeFirstItem("x"); }},
        {.name = "add at end", .steps = [](S &s) { s.addAtEnd("x"); }},
        {.name = "insert before", .steps = [](S &s) { s.insertBefore(1, "x"); }},
        {.name = "replace row", .steps = [](S &s) { s.replaceRow(1, "x"); }},
        {.name = "replace row, same cleaned text",
         .steps = [](S &s) { s.replaceRow(1, " c\t"); },
         .changes = 0,
         .modified = false},
        {.name = "remove row", .steps = [](S &s) { s.removeRow(1); }},
        {.name = "swap rows", .steps = [](S &s) { s.swapRows(0, 2); }},
        {.name = "promote", .steps = [](S &s) { s.promote(2); }},
        {.name = "promote without active item", .steps = [](S &s) { s.promote(2); }, .active = ""},
        {.name = "complete", .steps = &S::complete},
        {.name = "postpone", .steps = &S::postpone},
        {.name = "hold", .steps = &S::hold},
        {.name = "hold with blank active item", .steps = &S::hold, .active = " "},
        {.name = "bring first to active", .steps = &S::bringFirstToActive},
        {.name = "clear all", .steps = &S::clearAll},
        {.name = "reorder",
         .steps =
             [](S &s) {
                 // reorder takes a permutation of the pending rows and reports whether it was
                 // accepted.
                 QVERIFY(s.reorder({2, 0, 1}));
             }},
        {.name = "reorder into the same order",
         .steps =
             [](S &s) {
                 QVERIFY(s.reorder({0, 1, 2}));
             },
         .changes = 0,
         .modified = false},
        {.name = "reorder refused",
         .steps =
             [](S &s) {
                 // A repeated index is refused: false is returned and nothing changes.
                 QVERIFY(!s.reorder({0, 0, 1}));
             },
         .changes = 0,
         .modified = false},
        {.name = "empty as new list", .steps = &S::emptyAsNewList, .modified = false},
        {.name = "load",
         .steps =
             [](S &s) {
                 // The braces are active, pending rows and memo. A list just loaded counts as
                 // unmodified.
                 s.load({"p", {"q"}, "r"});
             },
         .modified = false},
        {.name = "several steps in one Change",
         .steps =
             [](S &s) {
                 // Several steps taken while a Change lives are heard as one changed, as this
                 // row's default count of 1 requires.
                 const S::Change change(s);
                 s.setActive("x");
                 s.removeRow(0);
                 s.setMemo("n");
             }},
        {.name = "a Change without steps",
         .steps = [](S &s) { const S::Change change(s); },
         .changes = 0,
         .modified = false},
        {.name = "load after a change",
         .steps =
             [](S &s) {
                 // A load inside the same Change decides the outcome: the earlier removal leaves
                 // no modification behind.
                 const S::Change change(s);
                 s.removeRow(0);
                 s.load({"p", {"q"}, "r"});
             },
         .modified = false},
        {.name = "change after emptying as new list",
         .steps =
             [](S &s) {
                 // Emptying as a new list and then adding, within one Change, still leaves the
                 // list modified.
                 const S::Change change(s);
                 s.emptyAsNewList();
                 s.addAtEnd("x");
             }},
        {.name = "elapsed values and identity",
         .steps =
             [](S &s) {
                 // None of these announce a change or mark the list modified.
                 s.restartActive();
                 s.bankActive();
                 s.takeOver(1);
                 s.resetAllElapsed();
                 s.setActiveElapsed("5");
                 s.setCountingMethod(CountingMethod::Always);
                 s.setIdentity(ListIdentity::yotei());
             },
         .changes = 0,
         .modified = false},
        {.name = "parked and back",
         .steps = parkedAround(nothing),
         .changes = 0,
         .modified = false},
        {.name = "parked and back, elapsed reset meanwhile",
         .steps = parkedAround(&S::resetAllElapsed),
         .changes = 0,
         .modified = false},
        {.name = "parked and reordered", .steps = parkedAround([](S &s) {
                                             // While parked, a sits at row 0, so four rows are
                                             // reordered.
                                             QVERIFY(s.reorder({1, 0, 2, 3}));
                                         })},
        {.name = "parked, row changed and removed", .steps = parkedAround([](S &s) {
                                                        s.replaceRow(1, "x");
                                                        s.removeRow(2);
                                                    })},
        // Nothing moves without an active item, and restoring brings b up all the same.
        {.name = "parked without active item", .steps = parkedAround(nothing), .active = ""},
        {.name = "parked blank active item", .steps = parkedAround(nothing), .active = " "},
        // What comes back is the cleaned text.
        {.name = "parked untidy active item", .steps = parkedAround(nothing), .active = " a\t"},
    };
}
} // namespace

// This is declared so a std::function can be a QTest column, as in undoAfterElapsedReset_data.
Q_DECLARE_METATYPE(std::function<void(ScheduleList &)>)

Q_DECLARE_METATYPE(ProgressRow)
Q_DECLARE_METATYPE(RoundTripRow)
Q_DECLARE_METATYPE(ChangeRow)

// The elapsed values must stay aligned with the pending items whatever happens.
// Everything a step brings back, elapsed data included.
static QStringList undoState(const ScheduleList &schedule)
{
    // The active item's text, elapsed value and since stamp and the memo come first. Each pending
    // row then pairs its text with its elapsed value, so a value left on the wrong row makes the
    // lists differ.
    QStringList lines{schedule.active(), schedule.activeElapsed(), schedule.activeSince(),
                      schedule.memo()};
    for (int row = 0; row < schedule.pendingCount(); ++row)
        lines.append(schedule.pendingText(row) + QStringLiteral(" | ") +
                     schedule.elapsedValue(row));
    return lines;
}

static void verifyAligned(const ScheduleList &schedule)
{
    // This compares counts only; values on the wrong row are caught by the tests' own comparisons.
    QCOMPARE(schedule.pending()->elapsedValues().size(), schedule.pendingCount());
}

class TestScheduleList : public QObject
{
    Q_OBJECT

private:
    // This clock is shared and moves forward from test to test, so tests compare against
    // clock.now() or against differences, never against fixed times.
    FakeClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0, 0))};

    // Active a with pending x, y, z; every row's elapsed value names its item so moves show.
    void fill(ScheduleList &schedule)
    {
        schedule.load({QStringLiteral("a"), {"x", "y", "z"}, {}});
        for (int i = 0; i < schedule.pendingCount(); ++i)
            schedule.pending()->setElapsed(i, QStringLiteral("%1").arg(100 * (i + 1)));
        schedule.setActiveElapsed(QStringLiteral("7"));
    }

private slots:
    // The rows show that spaces, tabs and ideographic spaces are trimmed at both ends, tabs are
    // removed inside the text as well, and inner spaces, ideographic spaces included, are kept.
    void cleanItemText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "abc"
                               << "abc";
        QTest::newRow("inner tab removed") << "a\tb"
                                           << "ab";
        QTest::newRow("spaces around") << "  a b  "
                                       << "a b";
        QTest::newRow("tab then space") << "\t a"
                                        << "a";
        QTest::newRow("space tab space") << " \t "
                                         << "";
        QTest::newRow("ideographic space") << QString::fromUtf8("\u3000予定\u3000") << "予定";
        QTest::newRow("inner ideographic space kept")
            << QString::fromUtf8("10時5分\u3000会議") << QString::fromUtf8("10時5分\u3000会議");
        QTest::newRow("empty") << ""
                               << "";
    }
    void cleanItemText()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(CleanItemText(input), expected);
    }

    // Stamps carry no leading zeros, and parse must give back exactly the moment compose was
    // given.
    void dateStamp_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("text");
        QTest::newRow("no leading zeros")
            << QDateTime(QDate(2008, 8, 15), QTime(9, 5, 3)) << "2008年8月15日9時5分3秒";
        QTest::newRow("midnight") << QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0))
                                  << "2026年1月1日0時0分0秒";
        QTest::newRow("end of year")
            << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)) << "2026年12月31日23時59分59秒";
    }
    void dateStamp()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, text);
        QCOMPARE(DateStamp::compose(moment), text);
        QCOMPARE(DateStamp::parse(text), std::optional(moment));
    }

    // Text that is not a whole, real stamp parses to nothing. It also counts zero seconds, so an
    // unreadable since stamp adds no time.
    void unreadableStamps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("number") << "15";
        QTest::newRow("no such day") << "2026年2月30日1時0分0秒";
        QTest::newRow("trailing text") << "2026年2月3日1時0分0秒x";
    }
    void unreadableStamps()
    {
        QFETCH(QString, text);
        QVERIFY(!DateStamp::parse(text));
        QCOMPARE(DateStamp::secondsSince(text, clock.now()), 0);
    }

    // Only the digits before the first non-digit are read, into 64 bits, and text without leading
    // digits gives 0.
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::newRow("number") << "36000" << qint64(36000);
        QTest::newRow("number then text") << "12abc" << qint64(12);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("stamp text") << "2026年1月1日0時0分0秒" << qint64(2026);
        QTest::newRow("beyond 32 bits") << "5000000000" << qint64(5000000000);
        QTest::newRow("letters") << "abc" << qint64(0);
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QCOMPARE(DateStamp::leadingNumber(text), value);
    }

    void addAndInsertGiveNewElapsedValues()
    {
        ScheduleList schedule(clock);
        // The text is cleaned, and the first item starts at 0 seconds.
        schedule.placeFirstItem(QStringLiteral("  first\t"));
        QCOMPARE(schedule.active(), QStringLiteral("first"));
        QCOMPARE(schedule.activeElapsed(), QStringLiteral("0"));
        schedule.addAtEnd(QStringLiteral("b"));
        schedule.setCountingMethod(CountingMethod::Always);
        // Under count-always a new row starts with the current stamp, while b keeps the 0 it was
        // given before the switch.
        schedule.insertBefore(0, QStringLiteral(" a "));
        QCOMPARE(schedule.pending()->texts(), QStringList({"a", "b"}));
        QCOMPARE(schedule.pending()->elapsedValues(),
                 QStringList({DateStamp::compose(clock.now()), "0"}));
        // Replacing the text keeps the row's value, here b's 0.
        schedule.replaceRow(1, QStringLiteral("c\t"));
        QCOMPARE(schedule.pendingText(1), QStringLiteral("c"));
        QCOMPARE(schedule.elapsedValue(1), QStringLiteral("0"));
        // The values move with their rows.
        schedule.swapRows(0, 1);
        QCOMPARE(schedule.pending()->texts(), QStringList({"c", "a"}));
        QCOMPARE(schedule.elapsedValue(0), QStringLiteral("0"));
        schedule.removeRow(0);
        QCOMPARE(schedule.pending()->texts(), QStringList({"a"}));
        verifyAligned(schedule);
    }

    void promoteWithActiveItem()
    {
        ScheduleList schedule(clock);
        fill(schedule);
        // Ten seconds go to a, which is then banked with its 7.
        clock.advance(10);
        schedule.promote(2);
        QCOMPARE(schedule.active(), QStringLiteral("z"));
        QCOMPARE(schedule.pending()->texts(), QStringList({"a", "x", "y"}));
        // a was active for 10 seconds on top of its 7 banked ones; z brings its own value.
        QCOMPARE(schedule.pending()->elapsedValues(), QStringList({"17", "100", "200"}));
        QCOMPARE(schedule.activeElapsed(), QStringLiteral("300"));
        // z's counting starts now.
        QCOMPARE(schedule.activeSince(), DateStamp::compose(clock.now()));
    }

    // A blank active item is dropped rather than parked, so nothing is banked for it and y's 200
    // simply becomes the active value.
    void promoteWithoutActiveItem()
    {
        ScheduleList schedule(clock);
        fill(schedule);
        schedule.setActive(QStringLiteral("  "));
        schedule.promote(1);
        QCOMPARE(schedule.active(), QStringLiteral("y"));
        QCOMPARE(schedule.pending()->texts(), QStringList({"x", "z"}));
        QCOMPARE(schedule.pending()->elapsedValues(), QStringList({"100", "300"}));
        QCOMPARE(schedule.activeElapsed(), QStringLiteral("200"));
    }

    // The progress operations under both counting methods, from active a with pending x, y, z.
    void progress_data() { addRows(progressRows()); }
    void progress()
    {
        QFETCH(ProgressRow, row);
        ScheduleList schedule(clock);
        // The method is set before fill, so the load happens under it; the next line then replaces
        // the 7 with the row's starting value.
        schedule.setCountingMethod(row.method);
        fill(schedule);
        schedule.setActiveElapsed(row.activeElapsedBefore);
        clock.advance(20);
        (schedule.*row.operation)();
        QCOMPARE(schedule.active(), row.active);
        QCOMPARE(schedule.pending()->texts(), row.pending);
        QCOMPARE(schedule.pending()->elapsedValues(), row.elapsed);
        QCOMPARE(schedule.activeElapsed(), row.activeElapsed);
    }

    // The steps around the dialogs that work on the whole list: the active item waits at pending
    // row 0 while the dialog is open (20 s after the start) and comes back when it closes (60 s
    // later). Pending rows carry 100, 200, ... so the moves show; the active item starts with 7
    // banked seconds, or with the start stamp under count-always.
    void dialogRoundTrip_data() { addRows(roundTripRows()); }
    void dialogRoundTrip()
    {
        QFETCH(RoundTripRow, row);
        // This test has its own clock so that the expected stamps, made from roundTripStart, do
        // not depend on how far the shared clock has run.
        FakeClock roundTripClock(roundTripStart);
        ScheduleList schedule(roundTripClock);
        schedule.setCountingMethod(row.method);
        schedule.load({QString(), row.pending, {}});
        // The active item is set after loading, so rows can start with untidy or blank active
        // text.
        schedule.setActive(row.active);
        for (int i = 0; i < schedule.pendingCount(); ++i)
            schedule.pending()->setElapsed(i, QString::number(100 * (i + 1)));
        schedule.setActiveElapsed(row.activeElapsedBefore);
        // Since is the start, so parking 20 seconds later banks 7 + 20 = 27.
        schedule.setActiveSince(DateStamp::compose(roundTripStart));

        roundTripClock.advance(20);
        schedule.moveActiveToPending();
        QCOMPARE(schedule.pending()->texts(), row.pendingWhileOpen);
        QCOMPARE(schedule.pending()->elapsedValues(), row.elapsedWhileOpen);

        roundTripClock.advance(60);
        schedule.restoreActiveFromPending();
        QCOMPARE(schedule.active(), row.activeAfter);
        QCOMPARE(schedule.pending()->texts(), row.pendingAfter);
        QCOMPARE(schedule.activeElapsed(), row.activeElapsedAfter);
        QCOMPARE(schedule.activeSince(), row.activeSinceAfter);
        verifyAligned(schedule);
    }

    // Both commands drop a blank active item instead of keeping it in the list; x comes up and the
    // row counts stay aligned.
    void blankActiveIsDroppedByPostponeAndHold()
    {
        for (auto operation : {&ScheduleList::postpone, &ScheduleList::hold}) {
            ScheduleList schedule(clock);
            fill(schedule);
            schedule.setActive(QStringLiteral(" \t"));
            (schedule.*operation)();
            QCOMPARE(schedule.active(), QStringLiteral("x"));
            QCOMPARE(schedule.pending()->texts(), QStringList({"y", "z"}));
            verifyAligned(schedule);
        }
    }

    // Completing the only item leaves an empty active item whose count restarts at 0 from now; the
    // 55 banked seconds are gone with it.
    void completeLastItemRestarts()
    {
        ScheduleList schedule(clock);
        schedule.load({QStringLiteral("a"), {}, {}});
        schedule.setActiveElapsed(QStringLiteral("55"));
        clock.advance(5);
        schedule.complete();
        QCOMPARE(schedule.active(), QString());
        QCOMPARE(schedule.activeElapsed(), QStringLiteral("0"));
        QCOMPARE(schedule.activeSince(), DateStamp::compose(clock.now()));
    }

    void accumulatesActivePeriods()
    {
        // Active 10 s, then waiting, then active 5 s: 15 s in all under count-while-active.
        ScheduleList schedule(clock);
        schedule.load({QStringLiteral("a"), {"b"}, {}});
        clock.advance(10);
        schedule.postpone(); // b active, a waits with 10
        // These 100 seconds are spent waiting and are not counted.
        clock.advance(100);
        schedule.postpone(); // a active again
        QCOMPARE(schedule.activeElapsed(), QStringLiteral("10"));
        clock.advance(5);
        schedule.postpone();
        // The 10 seconds from the first spell plus 5 from the second give 15.
        QCOMPARE(schedule.elapsedValue(0), QStringLiteral("15"));
    }

    void longPeriodsCountInFull()
    {
        ScheduleList schedule(clock);
        schedule.load({QStringLiteral("a"), {"b"}, {}});
        // Ten hours give 36000 seconds.
        clock.advance(10 * 3600);
        schedule.hold();
        QCOMPARE(schedule.elapsedValue(0), QStringLiteral("36000"));
        // Beyond the range of 32 bits, a banked value still adds up.
        schedule.setActiveElapsed(QStringLiteral("4294967296"));
        clock.advance(4);
        schedule.hold();
        // 4294967296 is 2^32; adding 4 gives 4294967300 with nothing lost.
        QCOMPARE(schedule.elapsedValue(0), QStringLiteral("4294967300"));
    }

    void unreadableActiveSinceBanksNothing()
    {
        ScheduleList schedule(clock);
        schedule.load({QStringLiteral("a"), {"b"}, {}});
        // An empty since stamp counts zero seconds, so postpone banks only the 3 already held.
        schedule.setActiveSince(QString());
        schedule.setActiveElapsed(QStringLiteral("3"));
        clock.advance(50);
        schedule.postpone();
        QCOMPARE(schedule.elapsedValue(0), QStringLiteral("3"));
    }

    void clearAllAndLoad()
    {
        ScheduleList schedule(clock);
        schedule.setCountingMethod(CountingMethod::Always);
        schedule.load({QStringLiteral("a"), {"b", "c"}, QStringLiteral("memo")});
        const QString stamp = DateStamp::compose(clock.now());
        // Under count-always, loading gives every value the current stamp.
        QCOMPARE(schedule.pending()->elapsedValues(), QStringList({stamp, stamp}));
        QCOMPARE(schedule.activeElapsed(), stamp);
        QCOMPARE(schedule.memo(), QStringLiteral("memo"));
        schedule.clearAll();
        // clearAll empties the items but leaves the memo.
        QVERIFY(schedule.isExactlyEmpty());
        QCOMPARE(schedule.memo(), QStringLiteral("memo")); // the memo has its own question
    }

    void oneChangePerCommand_data() { addRows(changeRows()); }
    void oneChangePerCommand()
    {
        QFETCH(ChangeRow, row);
        ScheduleList schedule(clock);
        schedule.load({row.active, {"b", "c", "d"}, QStringLiteral("m")});
        QVERIFY(!schedule.isModified());
        // Whoever hears of a change finds the list whole: never with the active item parked.
        QStringList seen;
        // Each changed records either parked or the active text, so a signal sent while the item
        // is away would show.
        connect(&schedule, &ScheduleList::changed, this, [&] {
            seen << (schedule.activeIsParked() ? QStringLiteral("parked") : schedule.active());
        });
        row.steps(schedule);
        QCOMPARE(seen.size(), row.changes);
        // The one change heard must already see the final active item.
        if (!seen.isEmpty())
            QCOMPARE(seen.first(), schedule.active());
        QCOMPARE(schedule.isModified(), row.modified);
        verifyAligned(schedule);
    }

    // Parking and restoring does not wipe out a modification made before.
    void parkingKeepsAnEarlierModification()
    {
        ScheduleList schedule(clock);
        schedule.load({QStringLiteral("a"), {"b"}, {}});
        schedule.addAtEnd(QStringLiteral("c"));
        schedule.moveActiveToPending();
        schedule.restoreActiveFromPending();
        QVERIFY(schedule.isModified());
    }

    void savedClearsOnlyWhatTheFileHolds()
    {
        ScheduleList schedule(clock);
        schedule.load({QStringLiteral("a"), {"b"}, {}});
        schedule.addAtEnd(QStringLiteral("c"));
        // markSaved takes the revision that was written. It clears modified only if nothing
        // changed after that revision.
        const quint64 composed = schedule.revision();
        schedule.markSaved(composed);
        QVERIFY(!schedule.isModified());

        // A change while the save was under way is not in the file.
        schedule.addAtEnd(QStringLiteral("d"));
        const quint64 before = schedule.revision();
        // This change comes after the saved revision, so the list stays modified.
        schedule.replaceRow(0, QStringLiteral("x"));
        schedule.markSaved(before);
        QVERIFY(schedule.isModified());
        // Saving announces nothing: the items are as they were.
        QSignalSpy changed(&schedule, &ScheduleList::changed);
        schedule.markSaved(schedule.revision());
        QVERIFY(!schedule.isModified());
        QCOMPARE(changed.size(), 0);
    }

    // Steps taken back one after the other pass through every state the commands left, and
    // forward again: each step's rows stand where the steps after it expect them.
    void undoAndRedoWalkThroughEveryState()
    {
        ScheduleList schedule(clock);
        schedule.load({QStringLiteral("a"), {"b", "c", "d", "e", "f"}, QStringLiteral("m")});
        for (int row = 0; row < schedule.pendingCount(); ++row)
            schedule.pending()->setElapsed(row, QString::number(10 + row));
        // A parked reorder and a Change holding several steps each count as one undo step, eleven
        // in all.
        const QList<std::function<void()>> commands = {
            [&] { schedule.removeRow(2); },
            [&] { schedule.insertBefore(1, QStringLiteral("n")); },
            [&] { schedule.swapRows(3, 4); },
            [&] { schedule.promote(3); },
            [&] { schedule.postpone(); },
            [&] { schedule.hold(); },
            [&] { schedule.replaceRow(0, QStringLiteral("r")); },
            [&] {
                schedule.moveActiveToPending();
                schedule.reorder({4, 3, 2, 1, 0, 5});
                schedule.restoreActiveFromPending();
            },
            [&] { schedule.complete(); },
            [&] { schedule.addAtEnd(QStringLiteral("z")); },
            [&] {
                const ScheduleList::Change change(schedule);
                schedule.clearAll();
                schedule.setMemo(QString());
            },
        };
        QList<QStringList> states{undoState(schedule)};
        for (const auto &command : commands) {
            // Five seconds before each command make the banked values differ from state to state,
            // so an elapsed value restored wrongly shows.
            clock.advance(5);
            command();
            states.append(undoState(schedule));
        }
        QCOMPARE(schedule.undoSteps(), commands.size());
        // The last state is the current one, so undoing starts from the one before it.
        for (qsizetype i = states.size() - 2; i >= 0; --i) {
            QVERIFY(schedule.undo().done);
            QCOMPARE(undoState(schedule), states.at(i));
        }
        // With every step undone, a further undo reports that nothing was done.
        QVERIFY(!schedule.undo().done);
        for (qsizetype i = 1; i < states.size(); ++i) {
            QVERIFY(schedule.redo().done);
            QCOMPARE(undoState(schedule), states.at(i));
        }
        QVERIFY(!schedule.redo().done);
        verifyAligned(schedule);
    }

    // Counted another way, every item starts afresh, those that undo brings back included: a
    // value of the old method would read as nonsense under the new one.
    void undoAfterElapsedReset_data()
    {
        QTest::addColumn<std::function<void(ScheduleList &)>>("command");
        QTest::newRow("deleted row") << std::function([](ScheduleList &s) { s.removeRow(0); });
        QTest::newRow("list cleared") << std::function([](ScheduleList &s) { s.clearAll(); });
        QTest::newRow("completed") << std::function([](ScheduleList &s) { s.complete(); });
    }
    void undoAfterElapsedReset()
    {
        QFETCH(std::function<void(ScheduleList &)>, command);
        ScheduleList schedule(clock);
        schedule.load({QStringLiteral("a"), {"b", "c"}, {}});
        schedule.pending()->setElapsed(0, QStringLiteral("40"));
        schedule.setActiveElapsed(QStringLiteral("30"));
        // The command runs first; then the counting method changes and every value is reset to a
        // stamp of now.
        command(schedule);
        clock.advance(60);
        schedule.setCountingMethod(CountingMethod::Always);
        schedule.resetAllElapsed();
        const QString stamp = DateStamp::compose(clock.now());

        // Undo restores the item or items the command took, but with the new stamp rather than
        // their old 40 and 30.
        QVERIFY(schedule.undo().done);
        QCOMPARE(schedule.pending()->elapsedValues(), QStringList(schedule.pendingCount(), stamp));
        QCOMPARE(schedule.activeElapsed(), stamp);
        QVERIFY(schedule.redo().done);
        QCOMPARE(schedule.pending()->elapsedValues(), QStringList(schedule.pendingCount(), stamp));
        QCOMPARE(schedule.activeElapsed(), stamp);
    }

    void historyKeepsTheLastHundredSteps()
    {
        ScheduleList schedule(clock);
        schedule.load({});
        // There are 101 additions, but only the last 100 can be undone, which leaves the first
        // row.
        for (int i = 1; i <= 101; ++i)
            schedule.addAtEnd(QString::number(i));
        for (int i = 0; i < 100; ++i)
            QVERIFY(schedule.undo().done);
        QVERIFY(!schedule.undo().done);
        QCOMPARE(schedule.pending()->texts(), QStringList{"1"});
    }

    // A new command makes what was undone unreachable; a list read in or begun anew takes
    // nothing of the old list's history with it.
    void historyEnds()
    {
        ScheduleList schedule(clock);
        schedule.load({QStringLiteral("a"), {"b"}, {}});
        schedule.addAtEnd(QStringLiteral("c"));
        schedule.addAtEnd(QStringLiteral("d"));
        // This undoes d.
        QVERIFY(schedule.undo().done);
        // A new command here makes the undone d unreachable by redo.
        schedule.removeRow(0);
        QVERIFY(!schedule.redo().done);
        // These two undos take back the removal and then c, leaving b.
        QVERIFY(schedule.undo().done);
        QVERIFY(schedule.undo().done);
        QCOMPARE(schedule.pending()->texts(), QStringList{"b"});

        schedule.addAtEnd(QStringLiteral("c"));
        QVERIFY(schedule.undo().done);
        // Loading begins an empty history, with nothing to undo or redo.
        schedule.load({QStringLiteral("x"), {"y"}, {}});
        QVERIFY(!schedule.canUndo());
        QVERIFY(!schedule.canRedo());

        // Emptying as a new list is itself undoable until beginNewHistory starts afresh.
        schedule.emptyAsNewList();
        QVERIFY(schedule.canUndo());
        schedule.beginNewHistory();
        QVERIFY(!schedule.canUndo());
    }

    // Keys typed one after the other are one step; a save, another command or leaving the memo
    // box ends it.
    void typingIsOneStep()
    {
        ScheduleList schedule(clock);
        schedule.load({QStringLiteral("a"), {"b"}, QStringLiteral("m")});
        for (const char *typed : {"a1", "a12", "a123"})
            schedule.typeActive(QString::fromLatin1(typed));
        for (const char *typed : {"m1", "m12"})
            schedule.typeMemo(QString::fromLatin1(typed));
        schedule.endMemoTyping();
        schedule.typeMemo(QStringLiteral("m123"));
        schedule.markSaved(schedule.revision());
        schedule.typeMemo(QStringLiteral("m1234"));
        schedule.addAtEnd(QStringLiteral("c"));
        schedule.typeActive(QStringLiteral("a1234"));
        // Traced backwards: typing a1234 comes off first; then the addition of c, leaving m1234;
        // then m1234, split off by the save; then m123, split off by endMemoTyping; then the m1,
        // m12 run; and finally the whole a1 to a123 run.
        const QList<QPair<QString, QString>> back = {{"a123", "m1234"}, {"a123", "m1234"},
                                                     {"a123", "m123"},  {"a123", "m12"},
                                                     {"a123", "m"},     {"a", "m"}};
        for (const auto &[active, memo] : back) {
            QVERIFY(schedule.undo().done);
            QCOMPARE(schedule.active(), active);
            QCOMPARE(schedule.memo(), memo);
        }
        QVERIFY(!schedule.undo().done);
    }

    void manyItems()
    {
        ScheduleList schedule(clock);
        ListFileData data{QStringLiteral("a"), {}, {}};
        for (int i = 0; i < 100000; ++i)
            data.pending.append(QString::number(i));
        schedule.load(data);
        QCOMPARE(schedule.pendingCount(), 100000);
        // Swapping the last two rows puts 99998 last, so promoting the last row brings it up, and
        // a takes its place in pending, keeping the count at 100000.
        schedule.swapRows(99998, 99999);
        schedule.promote(99999);
        QCOMPARE(schedule.active(), QStringLiteral("99998"));
        QCOMPARE(schedule.pendingCount(), 100000);
        verifyAligned(schedule);
    }

    // Many rows at once, across chunks and whole chunks: what one-at-a-time removal leaves, the
    // views' indexes kept on the rows that stay, and one step to undo.
    void removingManyRowsAtOnce()
    {
        ScheduleList schedule(clock);
        ListFileData data{QStringLiteral("a"), {}, {}};
        for (int i = 0; i < 20000; ++i)
            data.pending.append(QString::number(i));
        schedule.load(data);
        for (int i = 0; i < schedule.pendingCount(); ++i)
            schedule.pending()->setElapsed(i, QString::number(i));

        // The rows include the first two, the last, and the adjacent 4095 and 4096.
        std::vector<int> rows = {0, 1, 4095, 4096, 19999};
        for (int i = 5000; i < 13300; ++i) // two whole chunks and the ends of two more
            rows.push_back(i);
        // Every seventh row from 14001 adds scattered single removals.
        for (int i = 14001; i < 19000; i += 7)
            rows.push_back(i);
        std::sort(rows.begin(), rows.end());
        QStringList want = data.pending;
        // Removing from the back keeps the earlier indexes valid while want is built.
        for (auto row = rows.crbegin(); row != rows.crend(); ++row)
            want.removeAt(*row);

        // Four removed rows lie below 4097 (0, 1, 4095, 4096), so it should move to 4093.
        const QPersistentModelIndex staying = schedule.pending()->index(4097, 0);
        // Row 6000 is among those removed, so this index must turn invalid.
        const QPersistentModelIndex going = schedule.pending()->index(6000, 0);
        QSignalSpy changed(&schedule, &ScheduleList::changed);
        {
            // Qt's own checks of what a model tells its views, around the removal alone: undoing
            // it puts the rows back one by one, which the tester would check whole each time.
            const QAbstractItemModelTester tester(schedule.pending());
            schedule.removeRows(rows);
        }
        // The whole removal is announced as one change.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(schedule.pending()->texts(), want);
        // Each row kept its own elapsed value.
        QCOMPARE(schedule.pending()->elapsedValues(), want);
        QCOMPARE(staying.row(), 4097 - 4);
        QCOMPARE(staying.data().toString(), QStringLiteral("4097"));
        QVERIFY(!going.isValid());

        // A single undo brings every removed row back with its value.
        QVERIFY(schedule.undo().done);
        QCOMPARE(schedule.pending()->texts(), data.pending);
        QCOMPARE(schedule.pending()->elapsedValues(), data.pending);
        QVERIFY(schedule.redo().done);
        QCOMPARE(schedule.pending()->texts(), want);
    }
};

QTEST_GUILESS_MAIN(TestScheduleList)
#include "tst_schedulelist.moc"
