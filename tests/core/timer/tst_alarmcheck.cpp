/*
 * Checks AlarmCheck::tick, which at a given minute finds the schedule items whose text starts with
 * that minute's time prefix. It builds one message from them, then marks, removes or strips them
 * according to AfterNotification. Each case loads a ScheduleList, runs a tick, and compares the
 * message and the active text, pending texts and elapsed values afterwards. Elapsed values are
 * preset to name each row's starting place, so moves and removals show. Further cases cover
 * TimePrefix recognition, an active item parked while a dialog is open, repeated ticks within one
 * minute, and how undo and redo treat the alarm's changes.
 */
#include "FakeClock.h"
#include "TestRows.h"
#include "core/arrange/AutoArrange.h"
#include "core/schedule/ScheduleList.h"
#include "core/timer/AlarmCheck.h"
#include "core/timer/TimePrefix.h"

#include <QTest>

#include <functional>

namespace {

// The extra message line that follows an active item when the item is marked rather than removed:
// in remove mode, or when stripping would leave nothing.
const QString note = AlarmCheck::activeNotRemovedLine();

// One alarm tick on a schedule: the stores before and after, and the message it composes.
struct TickCase
{
    // Passed to tick as the current time; its seconds play no part, as the midnight row at 0:00:30
    // shows.
    QTime now = {};
    AfterNotification after = AfterNotification::Mark;
    QString active = {};
    QStringList pending = {};
    // A dialog on the whole list has the active item parked at pending row 0 during the tick;
    // the expected stores are those seen while it is open.
    bool parked = false;
    QString expectedActive = {};
    QStringList expectedPending = {};
    // Elapsed values after the tick, by the pending row each one started at (see load below).
    QStringList expectedElapsed = {};
    QStringList messageLines = {};
};

// A command of the user's, then the alarm announcing an item of 9:05 and changing it, then the
// user's Ctrl+Z: the stores it leaves.
struct UndoCase
{
    // command is the user's step, run on the loaded schedule before the tick; the undone stores
    // are what one undo leaves.
    QString name;
    AfterNotification after = AfterNotification::Mark;
    QString active;
    QStringList pending;
    std::function<void(ScheduleList &)> command;
    QString undoneActive;
    QStringList undonePending;
};

QList<UndoCase> undoCases()
{
    // Due at 9:05, written in the colon form.
    const QString due = u"9:5t 電話"_qs;
    // In each case one undo takes back only the command. In the first, c goes and the item stays
    // marked; in the second, the item leaves with the command that added it. In the third, b
    // returns above c while the item stays removed; in the fourth, undoing the swap cannot bring
    // it back. In the fifth, a becomes active again and the stripped 電話 returns to row 0.
    return {
        {.name = "mark, an item added after it",
         .active = "a",
         .pending = {due, "b"},
         .command = [](ScheduleList &s) { s.addAtEnd(u"c"_qs); },
         .undoneActive = "a",
         .undonePending = {"(通知済)" + due, "b"}},
        {.name = "mark, the item itself added",
         .active = "a",
         .pending = {"b"},
         .command = [due](ScheduleList &s) { s.addAtEnd(due); },
         .undoneActive = "a",
         .undonePending = {"b"}},
        {.name = "remove, a row deleted above it",
         .after = AfterNotification::RemoveItem,
         .active = "a",
         .pending = {"b", due, "c"},
         .command = [](ScheduleList &s) { s.removeRow(0); },
         .undoneActive = "a",
         .undonePending = {"b", "c"}},
        {.name = "remove, the item moved by the command",
         .after = AfterNotification::RemoveItem,
         .active = "a",
         .pending = {"b", due},
         .command = [](ScheduleList &s) { s.swapRows(0, 1); },
         .undoneActive = "a",
         .undonePending = {"b"}},
        {.name = "strip, the item made active by completing",
         .after = AfterNotification::StripTime,
         .active = "a",
         .pending = {due, "b"},
         .command = [](ScheduleList &s) { s.complete(); },
         .undoneActive = "a",
         .undonePending = {"電話", "b"}},
    };
}

QString joinedLines(const QStringList &lines)
{
    // Every line ends in CR LF, the last one too; no lines give an empty string, which is what a
    // tick that announces nothing returns.
    QString text;
    for (const QString &line : lines)
        text += line + u"\r\n"_qs;
    return text;
}

} // namespace

// Registers both case structs so they can serve as QTest data columns.
Q_DECLARE_METATYPE(TickCase)
Q_DECLARE_METATYPE(UndoCase)

class TestAlarmCheck : public QObject
{
    Q_OBJECT

    FakeClock clock;

    // Every pending row's elapsed value names the row it started at, so that moves show.
    void load(ScheduleList &schedule, const QString &active, const QStringList &pending)
    {
        // Replaces the whole schedule, so it can run again on the same ScheduleList, as
        // parkingEnds does.
        schedule.load({active, pending, {}});
        for (int i = 0; i < schedule.pendingCount(); ++i)
            schedule.pending()->setElapsed(i, u"e"_qs + QString::number(i));
    }

private slots:
    // Recognition by comparing with the current minute and the parser must agree on every text.
    void prefixRecognition_data()
    {
        // Recognition is strict: no leading zeros, no leading space, half-width digits, lower-case
        // t, one form throughout, hour 0 to 23 and minute 0 to 59.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("parsed"); // invalid: no prefix
        QTest::newRow("hour-minute form") << u"9時5分　朝会"_qs << QTime(9, 5);
        QTest::newRow("colon form") << u"9:5t 電話"_qs << QTime(9, 5);
        QTest::newRow("prefix alone") << u"9時5分"_qs << QTime(9, 5);
        QTest::newRow("minute with leading zero") << u"9時05分"_qs << QTime();
        QTest::newRow("hour with leading zero") << u"09時5分"_qs << QTime();
        QTest::newRow("colon form with leading zero") << u"9:05t"_qs << QTime();
        QTest::newRow("another hour ending the same") << u"19時5分"_qs << QTime(19, 5);
        QTest::newRow("another minute starting the same") << u"9時50分"_qs << QTime(9, 50);
        QTest::newRow("midnight") << u"0時0分"_qs << QTime(0, 0);
        QTest::newRow("last minute") << u"23:59t"_qs << QTime(23, 59);
        QTest::newRow("no such hour") << u"24時0分"_qs << QTime();
        QTest::newRow("no such minute") << u"9:60t"_qs << QTime();
        QTest::newRow("leading space") << u" 9時5分"_qs << QTime();
        QTest::newRow("notified mark") << u"(通知済)9時5分"_qs << QTime();
        QTest::newRow("unfinished") << u"9時5"_qs << QTime();
        QTest::newRow("full-width digits") << u"９時５分"_qs << QTime();
        QTest::newRow("upper-case T") << u"9:5T"_qs << QTime();
        QTest::newRow("mixed forms") << u"9時5t"_qs << QTime();
    }
    void prefixRecognition()
    {
        QFETCH(QString, text);
        QFETCH(QTime, parsed);
        const auto result = TimePrefix::parse(text);
        QCOMPARE(result ? result->time : QTime(), parsed);
        // isDue against the forms for 9:05 must hold exactly when parse read 9:05; "9時50分" is no
        // match for 9:05 even though it starts the same.
        QCOMPARE(TimePrefix::isDue(text, TimePrefix::forTime(9, 5)), parsed == QTime(9, 5));
        if (result) {
            // For every parsed prefix, the forms of that time also match, and both count the same
            // prefix length.
            const TimePrefix::Forms forms = TimePrefix::forTime(parsed.hour(), parsed.minute());
            QVERIFY(TimePrefix::isDue(text, forms));
            QCOMPARE(result->length, forms.length);
        }
    }

    void tick_data()
    {
        QTest::addColumn<TickCase>("c");
        const QTime nine5(9, 5);
        const auto mark = AfterNotification::Mark;
        const auto remove = AfterNotification::RemoveItem;
        const auto strip = AfterNotification::StripTime;

        // Each text misses 9:05 by one detail, so nothing changes and every elapsed value stays in
        // place.
        QTest::newRow("near misses are not due") << TickCase{
            .now = nine5,
            .after = mark,
            .active = u" 9時5分　朝会"_qs,
            .pending = {u"9時05分 a"_qs, u"09時5分 b"_qs, u"9:05t c"_qs, u"19時5分 d"_qs,
                        u"9時50分 e"_qs, u"(通知済)9時5分 f"_qs},
            .expectedActive = u" 9時5分　朝会"_qs,
            .expectedPending = {u"9時05分 a"_qs, u"09時5分 b"_qs, u"9:05t c"_qs, u"19時5分 d"_qs,
                                u"9時50分 e"_qs, u"(通知済)9時5分 f"_qs},
            .expectedElapsed = {"e0", "e1", "e2", "e3", "e4", "e5"},
        };
        // With nothing loaded there is no message and no change.
        QTest::newRow("empty schedule") << TickCase{.now = nine5, .after = remove};
        // Mark keeps every row in place and puts (通知済) before it. The message lists the active
        // text, then the matching pending texts in row order.
        QTest::newRow("mark keeps places, prefix alone included") << TickCase{
            .now = nine5,
            .after = mark,
            .active = u"9時5分"_qs,
            .pending = {u"a"_qs, u"9:5t 電話"_qs, u"9時5分"_qs},
            .expectedActive = u"(通知済)9時5分"_qs,
            .expectedPending = {u"a"_qs, u"(通知済)9:5t 電話"_qs, u"(通知済)9時5分"_qs},
            .expectedElapsed = {"e0", "e1", "e2"},
            .messageLines = {u"9時5分"_qs, u"9:5t 電話"_qs, u"9時5分"_qs},
        };
        // Remove never removes the active item: it is marked, and the note follows its line.
        // Matching pending rows go, and the survivors keep their elapsed values e2 and e4.
        QTest::newRow("remove: active marked with the note, neighbours removed") << TickCase{
            .now = nine5,
            .after = remove,
            .active = u"9時5分　朝会"_qs,
            .pending = {u"9:5t 電話"_qs, u"9時5分　会議"_qs, u"c"_qs, u"9時5分　x"_qs, u"d"_qs},
            .expectedActive = u"(通知済)9時5分　朝会"_qs,
            .expectedPending = {u"c"_qs, u"d"_qs},
            .expectedElapsed = {"e2", "e4"},
            .messageLines = {u"9時5分　朝会"_qs, note, u"9:5t 電話"_qs, u"9時5分　会議"_qs,
                             u"9時5分　x"_qs},
        };
        // Strip removes the prefix along with the tabs and the ordinary and full-width spaces
        // around it: "9:5t\t電話 " becomes "電話".
        QTest::newRow("strip cleans the remainder, place and elapsed kept") << TickCase{
            .now = nine5,
            .after = strip,
            .active = u"9:5t\t電話 "_qs,
            .pending = {u"a"_qs, u"9時5分　会議"_qs, u"b"_qs},
            .expectedActive = u"電話"_qs,
            .expectedPending = {u"a"_qs, u"会議"_qs, u"b"_qs},
            .expectedElapsed = {"e0", "e1", "e2"},
            .messageLines = {u"9:5t\t電話 "_qs, u"9時5分　会議"_qs},
        };
        // A prefix alone leaves nothing to keep, so the active item is marked with the note and
        // the pending one is removed, taking e1 with it.
        QTest::newRow("strip: prefix alone, active marked and pending removed") << TickCase{
            .now = nine5,
            .after = strip,
            .active = u"9時5分"_qs,
            .pending = {u"a"_qs, u"9:5t"_qs, u"b"_qs},
            .expectedActive = u"(通知済)9時5分"_qs,
            .expectedPending = {u"a"_qs, u"b"_qs},
            .expectedElapsed = {"e0", "e2"},
            .messageLines = {u"9時5分"_qs, note, u"9:5t"_qs},
        };
        // Unlike a prefix alone, a prefix followed by spaces strips to an empty active text.
        QTest::newRow("strip: active of prefix and spaces becomes empty") << TickCase{
            .now = nine5,
            .after = strip,
            .active = u"9時5分   "_qs,
            .expectedActive = u""_qs,
            .messageLines = {u"9時5分   "_qs},
        };
        // Pending items are clean, so this takes a text put into the model directly; leaving an
        // empty pending item behind would break what every other path keeps.
        QTest::newRow("strip: pending remainder that cleans to nothing is removed") << TickCase{
            .now = nine5,
            .after = strip,
            .pending = {u"9時5分 "_qs, u"b"_qs},
            .expectedPending = {u"b"_qs},
            .expectedElapsed = {"e1"},
            .messageLines = {u"9時5分 "_qs},
        };
        // At 0:00:30 both forms of 0:00 are due, but "0時00分" with its leading zero is not.
        QTest::newRow("midnight, both forms") << TickCase{
            .now = QTime(0, 0, 30),
            .after = mark,
            .active = u"0:0t x"_qs,
            .pending = {u"0時0分　y"_qs, u"0時00分 z"_qs},
            .expectedActive = u"(通知済)0:0t x"_qs,
            .expectedPending = {u"(通知済)0時0分　y"_qs, u"0時00分 z"_qs},
            .expectedElapsed = {"e0", "e1"},
            .messageLines = {u"0:0t x"_qs, u"0時0分　y"_qs},
        };
        // The parked row gets the banked active elapsed value, "0" here.
        QTest::newRow("parked: remove marks the active item with the note") << TickCase{
            .now = nine5,
            .after = remove,
            .active = u"9時5分　朝会"_qs,
            .pending = {u"9:5t 電話"_qs, u"b"_qs},
            .parked = true,
            .expectedPending = {u"(通知済)9時5分　朝会"_qs, u"b"_qs},
            .expectedElapsed = {"0", "e1"},
            .messageLines = {u"9時5分　朝会"_qs, note, u"9:5t 電話"_qs},
        };
        // The parked "9:5t" and the pending "9:5t" both match: row 0 is marked with the note and
        // the other is removed.
        QTest::newRow("parked: strip marks a prefix alone with the note") << TickCase{
            .now = nine5,
            .after = strip,
            .active = u"9:5t"_qs,
            .pending = {u"9:5t"_qs},
            .parked = true,
            .expectedPending = {u"(通知済)9:5t"_qs},
            .expectedElapsed = {"0"},
            .messageLines = {u"9:5t"_qs, note, u"9:5t"_qs},
        };
        // Stripping the parked row keeps 朝会 at row 0, and b keeps e0.
        QTest::newRow("parked: strip keeps the rest") << TickCase{
            .now = nine5,
            .after = strip,
            .active = u"9時5分　朝会"_qs,
            .pending = {u"b"_qs},
            .parked = true,
            .expectedPending = {u"朝会"_qs, u"b"_qs},
            .expectedElapsed = {"0", "e0"},
            .messageLines = {u"9時5分　朝会"_qs},
        };
        // Closing the dialog makes the first pending item active all the same.
        QTest::newRow("parked without an active item: row 0 is kept") << TickCase{
            .now = nine5,
            .after = remove,
            .pending = {u"9:5t a"_qs, u"9:5t b"_qs},
            .parked = true,
            .expectedPending = {u"(通知済)9:5t a"_qs},
            .expectedElapsed = {"e0"},
            .messageLines = {u"9:5t a"_qs, note, u"9:5t b"_qs},
        };
    }
    void tick()
    {
        QFETCH(TickCase, c);
        ScheduleList schedule(clock);
        load(schedule, c.active, c.pending);
        // Parks the active item, as an open dialog would, before the tick.
        if (c.parked)
            schedule.moveActiveToPending();
        const AlarmCheck::Outcome outcome = AlarmCheck::tick(schedule, c.now, c.after);
        QCOMPARE(outcome.message, joinedLines(c.messageLines));
        // announced holds exactly when some line was composed.
        QCOMPARE(outcome.announced(), !c.messageLines.isEmpty());
        QCOMPARE(schedule.active(), c.expectedActive);
        QCOMPARE(schedule.pending()->texts(), c.expectedPending);
        QCOMPARE(schedule.pending()->elapsedValues(), c.expectedElapsed);
    }

    // Once the dialog is gone, row 0 is an ordinary pending item again.
    void parkingEnds()
    {
        // Park, then restore: a becomes active again, and "9:5t b", back at row 0, is removed like
        // any pending row.
        ScheduleList schedule(clock);
        load(schedule, u"a"_qs, {u"9:5t b"_qs});
        schedule.moveActiveToPending();
        schedule.restoreActiveFromPending();
        AlarmCheck::tick(schedule, QTime(9, 5), AfterNotification::RemoveItem);
        QCOMPARE(schedule.pending()->texts(), QStringList());

        // Auto-arrange refuses an empty schedule without a dialog to close.
        load(schedule, {}, {});
        QVERIFY(!AutoArrange::begin(schedule).showDialog);
        schedule.addAtEnd(u"9:5t c"_qs);
        schedule.addAtEnd(u"d"_qs);
        // "9:5t c" at row 0 is removed rather than marked, so begin parked nothing.
        AlarmCheck::tick(schedule, QTime(9, 5), AfterNotification::RemoveItem);
        QCOMPARE(schedule.pending()->texts(), QStringList{u"d"_qs});
    }

    // A tick while the first box is still open finds every announced item changed already.
    void secondTickInTheSameMinuteAnnouncesNothing_data()
    {
        QTest::addColumn<AfterNotification>("after");
        QTest::newRow("mark") << AfterNotification::Mark;
        QTest::newRow("remove") << AfterNotification::RemoveItem;
        QTest::newRow("strip") << AfterNotification::StripTime;
    }
    void secondTickInTheSameMinuteAnnouncesNothing()
    {
        QFETCH(AfterNotification, after);
        ScheduleList schedule(clock);
        // Matching texts in both the active and the pending rows, so every setting changes
        // something on the first tick.
        load(schedule, u"9時5分　朝会"_qs,
             {u"9:5t 電話"_qs, u"9時5分"_qs, u"b"_qs, u"9時5分　会議"_qs});
        QVERIFY(AlarmCheck::tick(schedule, QTime(9, 5, 0), after).announced());
        const QString active = schedule.active();
        const QStringList texts = schedule.pending()->texts();
        const QStringList elapsed = schedule.pending()->elapsedValues();

        // Five seconds later in the same minute, every matched item has already changed, so
        // nothing is due.
        const AlarmCheck::Outcome second = AlarmCheck::tick(schedule, QTime(9, 5, 5), after);
        QVERIFY(!second.announced());
        // The outcome also reports no new active item and no pending changes.
        QVERIFY(!second.newActive);
        QVERIFY(second.pendingChanges.isEmpty());
        QCOMPARE(schedule.active(), active);
        QCOMPARE(schedule.pending()->texts(), texts);
        QCOMPARE(schedule.pending()->elapsedValues(), elapsed);
    }

    // What the alarm changes is no step of the user's: Ctrl+Z in the reminder's minute takes back
    // his own last command, the announced item keeps its change wherever that puts it, and the
    // next tick announces nothing. Redo brings back the list exactly as the alarm left it.
    void undoKeepsTheAlarmsChanges_data() { addRows(undoCases()); }
    void undoKeepsTheAlarmsChanges()
    {
        QFETCH(UndoCase, row);
        ScheduleList schedule(clock);
        load(schedule, row.active, row.pending);
        row.command(schedule);
        QVERIFY(AlarmCheck::tick(schedule, QTime(9, 5, 0), row.after).announced());
        const QString activeAfterAlarm = schedule.active();
        const QStringList pendingAfterAlarm = schedule.pending()->texts();
        const QStringList elapsedAfterAlarm = schedule.pending()->elapsedValues();

        // Two rounds show that undo and redo can repeat without the alarm's changes piling up.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(schedule.undo().done);
            QCOMPARE(schedule.active(), row.undoneActive);
            QCOMPARE(schedule.pending()->texts(), row.undonePending);
            // After the undo, the announced item is already changed or gone, so a tick announces
            // nothing again.
            QVERIFY(!AlarmCheck::tick(schedule, QTime(9, 5, 4), row.after).announced());
            // Only the user's command could be undone; the alarm's change added no step.
            QVERIFY(!schedule.undo().done);

            QVERIFY(schedule.redo().done);
            QCOMPARE(schedule.active(), activeAfterAlarm);
            QCOMPARE(schedule.pending()->texts(), pendingAfterAlarm);
            QCOMPARE(schedule.pending()->elapsedValues(), elapsedAfterAlarm);
            // Redo ends where the alarm left the list.
            QVERIFY(!schedule.redo().done);
        }
    }

    // Commands and ticks taking turns, undone and redone again: every step replays on the rows
    // it was made on, whatever the alarm removed in between and since.
    void undoAndRedoAcrossSeveralTicks()
    {
        // Pending starts as b, 電話 (9:05) and 会議 (9:06). removeRow(0) drops b, and the 9:05 tick
        // removes 電話. Then x is added, and the 9:06 tick removes 会議, leaving x.
        const auto after = AfterNotification::RemoveItem;
        ScheduleList schedule(clock);
        load(schedule, u"a"_qs, {u"b"_qs, u"9:5t 電話"_qs, u"9:6t 会議"_qs});
        schedule.removeRow(0);
        QVERIFY(AlarmCheck::tick(schedule, QTime(9, 5), after).announced());
        schedule.addAtEnd(u"x"_qs);
        QVERIFY(AlarmCheck::tick(schedule, QTime(9, 6), after).announced());
        QCOMPARE(schedule.pending()->texts(), QStringList{u"x"_qs});

        // Undo first takes back adding x, which leaves nothing, and then removeRow(0), so b
        // returns. The ticks' removals stay, and a tick at 9:06:05 finds nothing due.
        const QList<QStringList> back = {{}, {u"b"_qs}};
        for (const QStringList &pending : back) {
            QVERIFY(schedule.undo().done);
            QCOMPARE(schedule.pending()->texts(), pending);
            QVERIFY(!AlarmCheck::tick(schedule, QTime(9, 6, 5), after).announced());
        }
        // Only the two commands could be undone.
        QVERIFY(!schedule.undo().done);
        // Redo replays removeRow(0) on b, then the adding of x.
        const QList<QStringList> forward = {{}, {u"x"_qs}};
        for (const QStringList &pending : forward) {
            QVERIFY(schedule.redo().done);
            QCOMPARE(schedule.pending()->texts(), pending);
        }
        QVERIFY(!schedule.redo().done);
        // The active item never took part.
        QCOMPARE(schedule.active(), u"a"_qs);
    }
};

QTEST_GUILESS_MAIN(TestAlarmCheck)
#include "tst_alarmcheck.moc"
