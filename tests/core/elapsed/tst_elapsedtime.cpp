/*
 * Checks how ElapsedTime turns a ScheduleList's stored counting values into seconds and text under
 * the two counting methods, with a FakeClock that each test moves by hand. Under WhileActive the
 * active item's value is a count of seconds as text, and the running period since activeSince is
 * banked into it when asked; under Always every value is a DateStamp, and the seconds are the
 * distance from it to the clock. Each test loads a schedule through fill, advances the clock, then
 * asks ElapsedTime and inspects the stored values, so the order of advance and show calls decides
 * every expected number.
 */
#include "FakeClock.h"
#include "core/elapsed/ElapsedTime.h"
#include "core/schedule/DateStamp.h"
#include "core/schedule/ScheduleList.h"

#include <QTest>

class TestElapsedTime : public QObject
{
    Q_OBJECT

    FakeClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0, 0))};

    QString stampNow() const { return DateStamp::compose(clock.now()); }

    // Active a with pending x, y, z, loaded now under the given method.
    void fill(ScheduleList &schedule, CountingMethod method)
    {
        // The method is set before load, so the loaded values are taken under it; changing it
        // later is switchMethod's job, tested below.
        schedule.setCountingMethod(method);
        // Active a, pending x, y and z, and nothing in the third field.
        schedule.load({u"a"_qs, {u"x"_qs, u"y"_qs, u"z"_qs}, {}});
    }

private slots:
    void text_data()
    {
        // Zero parts are left out of the text: 3600 gives hours only, and 108005 = 30·3600 + 5
        // gives hours and seconds with no minutes.
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("all parts") << qint64(3725) << u"1時間2分5秒経過しました。"_qs;
        QTest::newRow("whole hour") << qint64(3600) << u"1時間経過しました。"_qs;
        QTest::newRow("minute and second") << qint64(61) << u"1分1秒経過しました。"_qs;
        // 90061 = 25·3600 + 60 + 1: hours keep counting past a day and never turn into days.
        QTest::newRow("hours above a day") << qint64(90061) << u"25時間1分1秒経過しました。"_qs;
        QTest::newRow("hours and seconds") << qint64(108005) << u"30時間5秒経過しました。"_qs;
        // Zero seconds gives its own sentence, not a count of zero.
        QTest::newRow("nothing") << qint64(0) << u"1秒も経過していません。"_qs;
        // 3000000000 = 833333·3600 + 20·60, more than a 32-bit int holds; its seconds part is zero
        // and so is left out.
        QTest::newRow("beyond 32-bit seconds")
            << qint64(3000000000) << u"833333時間20分経過しました。"_qs;
    }
    void text()
    {
        QFETCH(qint64, seconds);
        QTEST(ElapsedTime::text(seconds), "text");
    }

    // Showing banks the running period under count-while-active; it must not count it twice.
    void showTwiceTenSecondsApart()
    {
        ScheduleList schedule(clock);
        fill(schedule, CountingMethod::WhileActive);
        // Under WhileActive the active value is banked seconds as a decimal string, 100 here.
        schedule.setActiveElapsed(u"100"_qs);
        clock.advance(5);
        // 100 banked + 5 running = 105; asking banks the 5 and restarts the running period at the
        // current instant, as the next check shows.
        QCOMPARE(ElapsedTime::activeSeconds(schedule), 105);
        QCOMPARE(schedule.activeSince(), stampNow());
        clock.advance(10);
        // Only the 10 seconds since that restart are added, 105 + 10 = 115; counting from the old
        // start again would give 120.
        QCOMPARE(ElapsedTime::activeSeconds(schedule), 115);
        // 115 seconds is 1 minute 55 seconds.
        QCOMPARE(ElapsedTime::show(schedule), u"1分55秒経過しました。"_qs);
        // Banking touches only the active item; the pending values stay 0.
        QCOMPARE(schedule.pending()->elapsedValues(), QStringList({"0", "0", "0"}));
    }

    void showCountAlwaysFromTheStartStamp()
    {
        ScheduleList schedule(clock);
        // Under Always, x's value is the stamp of the instant it was loaded.
        fill(schedule, CountingMethod::Always);
        // x waited 30 hours and 5 seconds before it became the active item.
        clock.advance(30 * 3600 + 5);
        // complete makes x the active item with its stamp, so the time shown counts from the load,
        // not from the completion.
        schedule.complete();
        QCOMPARE(ElapsedTime::show(schedule), u"30時間5秒経過しました。"_qs);
        // Nothing is banked under Always: the stamp stays the same 10 seconds later, while the
        // seconds keep growing.
        const QString stamp = schedule.activeElapsed();
        clock.advance(10);
        QCOMPARE(ElapsedTime::activeSeconds(schedule), 30 * 3600 + 15);
        QCOMPARE(schedule.activeElapsed(), stamp);
    }

    void unreadableValuesShowNoTime_data()
    {
        QTest::addColumn<CountingMethod>("method");
        QTest::addColumn<QString>("activeElapsed");
        QTest::addColumn<QString>("activeSince");
        // Empty values under WhileActive give no start to count from.
        QTest::newRow("count-while-active, no start") << CountingMethod::WhileActive << ""
                                                      << "";
        // A stamp naming a day that does not exist cannot be read.
        QTest::newRow("count-always, broken stamp")
            << CountingMethod::Always << "2026年2月30日0時0分0秒"
            << "";
    }
    void unreadableValuesShowNoTime()
    {
        QFETCH(CountingMethod, method);
        ScheduleList schedule(clock);
        fill(schedule, method);
        QFETCH(QString, activeElapsed);
        QFETCH(QString, activeSince);
        schedule.setActiveElapsed(activeElapsed);
        schedule.setActiveSince(activeSince);
        clock.advance(60);
        // Even 60 seconds later, values that cannot be read give the no-time text, not a count.
        QCOMPARE(ElapsedTime::show(schedule), u"1秒も経過していません。"_qs);
    }

    // After 100 seconds of work the clock is set back an hour: a period that would be negative
    // counts as none, whether shown, banked or taken over.
    void clockSetBack_data()
    {
        QTest::addColumn<CountingMethod>("method");
        QTest::addColumn<QString>("shownAfterSetBack");
        QTest::addColumn<QString>("valueOfPostponed");
        QTest::addColumn<QString>("shownForNext"); // five seconds after it took over
        // WhileActive: the first show banked 100 seconds, and the negative period adds nothing, so
        // 1:40 is shown and stored when postponed; the next item counts only its 5 seconds.
        QTest::newRow("count-while-active")
            << CountingMethod::WhileActive << u"1分40秒経過しました。"_qs << u"100"_qs
            << u"5秒経過しました。"_qs;
        // Always: now is 3500 seconds before the 9:00 stamp, so nothing is shown; the postponed
        // item keeps that stamp, and the item taking over is still before its own.
        QTest::newRow("count-always")
            << CountingMethod::Always << u"1秒も経過していません。"_qs
            << u"2026年12月13日9時0分0秒"_qs << u"1秒も経過していません。"_qs;
    }
    void clockSetBack()
    {
        QFETCH(CountingMethod, method);
        // A clock of its own at a known instant, because the member clock carries earlier tests'
        // advances and the Always row expects the postponed value to be exactly this start's
        // stamp.
        FakeClock setBackClock(QDateTime(QDate(2026, 12, 13), QTime(9, 0, 0)));
        ScheduleList schedule(setBackClock);
        schedule.setCountingMethod(method);
        schedule.load({u"a"_qs, {u"x"_qs}, {}});
        setBackClock.advance(100);
        // Under WhileActive this show banks the first 100 seconds; its text is not checked.
        ElapsedTime::show(schedule);
        // Back an hour: now lies 3500 seconds before the start.
        setBackClock.advance(-3600);
        QTEST(ElapsedTime::show(schedule), "shownAfterSetBack");
        schedule.postpone();
        QTEST(schedule.elapsedValue(0), "valueOfPostponed");
        setBackClock.advance(5);
        QTEST(ElapsedTime::show(schedule), "shownForNext");
    }

    void resetActiveLeavesThePendingValues()
    {
        ScheduleList schedule(clock);
        fill(schedule, CountingMethod::WhileActive);
        // y holds 40 seconds of its own.
        schedule.pending()->setElapsed(1, u"40"_qs);
        clock.advance(30);
        // Clears the active count, the 30 running seconds included, and leaves y's 40 alone.
        ElapsedTime::resetActive(schedule);
        QCOMPARE(ElapsedTime::activeSeconds(schedule), 0);
        QCOMPARE(schedule.pending()->elapsedValues(), QStringList({"0", "40", "0"}));
    }

    void resetAll_data()
    {
        QTest::addColumn<CountingMethod>("method");
        QTest::newRow("count-while-active") << CountingMethod::WhileActive;
        QTest::newRow("count-always") << CountingMethod::Always;
    }
    void resetAll()
    {
        QFETCH(CountingMethod, method);
        ScheduleList schedule(clock);
        fill(schedule, method);
        schedule.pending()->setElapsed(1, u"40"_qs);
        clock.advance(30);
        ElapsedTime::resetAll(schedule);
        // What a fresh value is depends on the method: zero seconds under WhileActive, the current
        // stamp under Always.
        const QString fresh = method == CountingMethod::WhileActive ? u"0"_qs : stampNow();
        QCOMPARE(schedule.pending()->elapsedValues(), QStringList({fresh, fresh, fresh}));
        QCOMPARE(ElapsedTime::activeSeconds(schedule), 0);
    }

    void switchMethod()
    {
        ScheduleList schedule(clock);
        fill(schedule, CountingMethod::WhileActive);
        schedule.pending()->setElapsed(2, u"40"_qs);
        clock.advance(30);
        // Switching to the method already in use returns false and changes nothing: z keeps 40 and
        // the active item its 30 running seconds.
        QVERIFY(!ElapsedTime::switchMethod(schedule, CountingMethod::WhileActive));
        QCOMPARE(schedule.pending()->elapsedValues(), QStringList({"0", "0", "40"}));
        QCOMPARE(ElapsedTime::activeSeconds(schedule), 30);

        // A real switch returns true and restarts every value, active and pending, as the current
        // stamp; earlier counts are dropped.
        QVERIFY(ElapsedTime::switchMethod(schedule, CountingMethod::Always));
        QCOMPARE(schedule.countingMethod(), CountingMethod::Always);
        QCOMPARE(schedule.activeElapsed(), stampNow());
        QCOMPARE(schedule.pending()->elapsedValues(),
                 QStringList({stampNow(), stampNow(), stampNow()}));
        clock.advance(7);
        // Counted from the switch, so 7, not 37.
        QCOMPARE(ElapsedTime::activeSeconds(schedule), 7);

        // Back to WhileActive, every pending value becomes 0 and the active count restarts at the
        // switch, giving 4 four seconds on.
        QVERIFY(ElapsedTime::switchMethod(schedule, CountingMethod::WhileActive));
        QCOMPARE(schedule.pending()->elapsedValues(), QStringList({"0", "0", "0"}));
        clock.advance(4);
        QCOMPARE(ElapsedTime::activeSeconds(schedule), 4);
    }
};

QTEST_GUILESS_MAIN(TestElapsedTime)
#include "tst_elapsedtime.moc"
