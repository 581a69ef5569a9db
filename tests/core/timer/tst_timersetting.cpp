/*
 * Drives TimerSetting through a FakeClock fixed on one day, so each expected prefix can be worked
 * out by hand. Delay mode offers an hour list and a fixed minute list, and confirm() adds the
 * chosen span to the clock. Clock-time mode offers a 12- or 24-hour list with sixty minutes and
 * preselects the clock's current time. The tests check how switching modes, toggling the 24-hour
 * box and picking the 12-hour separator reread the clock. They also check what confirm() returns
 * as prefix or error, and how prefixedInput joins a prefix to typed text.
 */
#include "FakeClock.h"
#include "core/timer/TimerSetting.h"

#include <QTest>

namespace {
// Only hour and minute reach the prefix, so delay rows that pass midnight can use this one date.
QDateTime today(int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 12, 13), QTime(hour, minute, second));
}
} // namespace

class TestTimerSetting : public QObject
{
    Q_OBJECT

private slots:
    void opensInDelayMode()
    {
        FakeClock clock(today(14, 7));
        const TimerSetting dialog(clock);
        QCOMPARE(dialog.mode(), TimerSetting::Mode::Delay);
        QVERIFY(!dialog.twentyFourHourEnabled());
        QCOMPARE(dialog.hourLabel(), u"時間"_qs);
        QCOMPARE(dialog.minuteLabel(), u"分後"_qs);
        QCOMPARE(dialog.hourEntries(),
                 QStringList({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        QCOMPARE(dialog.minuteEntries(),
                 QStringList({"3", "5", "10", "20", "30", "40", "50", "0"}));
        QCOMPARE(dialog.hourIndex(), 0);
        QCOMPARE(dialog.minuteIndex(), 0);
        // Index 0 in both lists means 0 hours and 3 minutes, so 14:07 plus 3 minutes gives 14:10.
        QCOMPARE(dialog.confirm().prefix, u"14時10分"_qs);
    }

    void twelveHourList()
    {
        const QStringList entries = TimerSetting::clockHourEntries(false);
        // Twelve morning hours, a separator row and twelve afternoon hours make 25 entries;
        // midnight is listed as 午前 12 and noon as 午後 12.
        QCOMPARE(entries.size(), 25);
        QCOMPARE(entries.first(), u"午前 12"_qs);
        QCOMPARE(entries.at(11), u"午前 11"_qs);
        QCOMPARE(entries.at(12), u"----------"_qs);
        QCOMPARE(entries.at(13), u"午後 12"_qs);
        QCOMPARE(entries.last(), u"午後 11"_qs);
        // Every hour's entry names that hour again, around the separator.
        for (int hour = 0; hour < 24; ++hour)
            QCOMPARE(TimerSetting::hourOfTwelveHourEntry(
                         entries.at(TimerSetting::twelveHourIndex(hour))),
                     std::optional(hour));
        QCOMPARE(TimerSetting::hourOfTwelveHourEntry(entries.at(12)), std::nullopt);
        // The 24-hour list has no separator, so its index equals the hour.
        QCOMPARE(TimerSetting::clockHourEntries(true).size(), 24);
        QCOMPARE(TimerSetting::clockHourEntries(true).last(), u"23"_qs);
    }

    void clockTimeModePreselectsTheCurrentTime()
    {
        FakeClock clock(today(14, 7, 59));
        TimerSetting dialog(clock);
        dialog.chooseClockTime();
        QVERIFY(dialog.twentyFourHourEnabled());
        QCOMPARE(dialog.hourLabel(), u"時"_qs);
        QCOMPARE(dialog.minuteLabel(), u"分"_qs);
        // Hour 14 sits past the separator at index 15, and the 59 seconds do not round the minute
        // up from 7.
        QCOMPARE(dialog.hourIndex(), 15);
        QCOMPARE(dialog.hourEntries().at(dialog.hourIndex()), u"午後 2"_qs);
        QCOMPARE(dialog.minuteEntries().size(), 60);
        QCOMPARE(dialog.minuteIndex(), 7);

        clock.set(today(15, 30));
        // Toggling the box rereads the clock rather than converting 14:07: the clock now reads
        // 15:30, which is preselected at index 15 of the 24-hour list.
        dialog.setTwentyFourHour(true);
        QCOMPARE(dialog.hourEntries().size(), 24);
        QCOMPARE(dialog.hourIndex(), 15);
        QCOMPARE(dialog.minuteIndex(), 30);
        QCOMPARE(dialog.confirm().prefix, u"15時30分"_qs);

        // Back to a delay: first entries again, the box keeps its check but is disabled.
        dialog.chooseDelay();
        QVERIFY(!dialog.twentyFourHourEnabled());
        // Leaving clock-time mode disables the box but keeps its check, which is why the next
        // chooseClockTime opens the 24-hour list again.
        QVERIFY(dialog.twentyFourHour());
        QCOMPARE(dialog.hourIndex(), 0);
        QCOMPARE(dialog.minuteEntries().at(dialog.minuteIndex()), u"3"_qs);
        dialog.chooseClockTime();
        QCOMPARE(dialog.hourEntries().size(), 24);
    }

    void separatorSendsTheSelectionToTheCurrentHour()
    {
        FakeClock clock(today(9, 0));
        TimerSetting dialog(clock);
        dialog.chooseClockTime();
        dialog.selectHour(20);
        QCOMPARE(dialog.hourIndex(), 20);
        clock.set(today(16, 0));
        dialog.selectHour(12);
        // Choosing the separator (index 12) jumps to the hour on the clock at that moment: 16 is
        // 午後 4 at index 17, not hour 9 from when the mode opened.
        QCOMPARE(dialog.hourIndex(), 17);
        QCOMPARE(dialog.hourEntries().at(dialog.hourIndex()), u"午後 4"_qs);
    }

    void delay_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("hourIndex");
        QTest::addColumn<int>("minuteIndex");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("error");
        const QString zero = u"0分後は指定できません。"_qs;
        // Minute index 3 is 20 minutes: 23:50:40 plus 20 minutes is 0:10:40 on the next day,
        // written without seconds.
        QTest::newRow("seconds dropped, past midnight") << today(23, 50, 40) << 0 << 3 << "0時10分"
                                                        << "";
        QTest::newRow("ten hours") << today(9, 5) << 10 << 7 << "19時5分"
                                   << "";
        // Indexes 10 and 6 mean 10 hours 50 minutes: 22:45 plus that is 33:35, written as 9時35分.
        QTest::newRow("hours and minutes past midnight")
            << today(22, 45, 59) << 10 << 6 << "9時35分"
            << "";
        // Minute index 7 is 0, so a delay of 0 hours and 0 minutes is refused with an empty
        // prefix.
        QTest::newRow("zero refused") << today(9, 5) << 0 << 7 << "" << zero;
        QTest::newRow("whole hours") << today(9, 5) << 1 << 7 << "10時5分"
                                     << "";
    }
    void delay()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, hourIndex);
        QFETCH(int, minuteIndex);
        FakeClock clock(now);
        TimerSetting dialog(clock);
        dialog.selectHour(hourIndex);
        dialog.selectMinute(minuteIndex);
        const TimerSetting::Result result = dialog.confirm();
        QTEST(result.prefix, "prefix");
        QTEST(result.error, "error");
    }

    void clockTime_data()
    {
        QTest::addColumn<bool>("twentyFourHour");
        QTest::addColumn<int>("hourIndex");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("prefix");
        // Index 13 is just after the separator, so it is hour 12, and index 24 is hour 23.
        QTest::newRow("午後 12 is noon") << false << 13 << 0 << "12時0分";
        QTest::newRow("午前 12 is midnight") << false << 0 << 30 << "0時30分";
        QTest::newRow("午前 1") << false << 1 << 5 << "1時5分";
        QTest::newRow("午後 11") << false << 24 << 59 << "23時59分";
        QTest::newRow("24-hour") << true << 7 << 9 << "7時9分";
    }
    void clockTime()
    {
        QFETCH(bool, twentyFourHour);
        QFETCH(int, hourIndex);
        QFETCH(int, minute);
        FakeClock clock(today(14, 7));
        TimerSetting dialog(clock);
        dialog.chooseClockTime();
        // The box is set before selecting, because toggling it reselects the current time and
        // would discard an earlier choice.
        dialog.setTwentyFourHour(twentyFourHour);
        dialog.selectHour(hourIndex);
        dialog.selectMinute(minute);
        const TimerSetting::Result result = dialog.confirm();
        QVERIFY(result.ok());
        QTEST(result.prefix, "prefix");
    }

    void writtenInput_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("written");
        QTest::newRow("title") << u"会議"_qs << u"0時10分　会議"_qs;
        QTest::newRow("empty box") << u""_qs << u"0時10分　"_qs;
        // The typed text follows the prefix and a full-width space as is: nothing is trimmed and
        // an existing time prefix is not replaced.
        QTest::newRow("not cleaned") << u" a\t"_qs << u"0時10分　 a\t"_qs;
        QTest::newRow("already timed") << u"9時5分　会議"_qs << u"0時10分　9時5分　会議"_qs;
    }
    void writtenInput()
    {
        QFETCH(QString, input);
        QTEST(TimerSetting::prefixedInput(u"0時10分"_qs, input), "written");
    }
};

QTEST_GUILESS_MAIN(TestTimerSetting)
#include "tst_timersetting.moc"
