/*
 * Applies the elapsed-time commands to a ScheduleList and words the active item's seconds for
 * display.
 */
#include "core/elapsed/ElapsedTime.h"

#include "core/common/Clock.h"
#include "core/schedule/DateStamp.h"
#include "core/schedule/ScheduleList.h"

namespace ElapsedTime {

QString text(qint64 seconds)
{
    // 3725 seconds split into 1 hour, 2 minutes and 5 seconds, giving 1時間2分5秒経過しました。, while 60
    // gives only 1分経過しました。.
    const qint64 h = seconds / 3600;
    const qint64 m = seconds % 3600 / 60;
    const qint64 s = seconds % 60;
    QString result;
    if (h != 0)
        result += QString::number(h) + u"時間"_qs;
    if (m != 0)
        result += QString::number(m) + u'分';
    if (s != 0)
        result += QString::number(s) + u'秒';
    return result.isEmpty() ? u"1秒も経過していません。"_qs : result + u"経過しました。"_qs;
}

qint64 activeSeconds(ScheduleList &schedule)
{
    // Under count-while-active, the banked total is read as the leading number of the stored
    // value. Otherwise the value is a stamp, and the seconds from it to the clock's present are
    // counted.
    if (schedule.countingMethod() == CountingMethod::WhileActive) {
        schedule.bankActive();
        return DateStamp::leadingNumber(schedule.activeElapsed());
    }
    return DateStamp::secondsSince(schedule.activeElapsed(), schedule.clock().now());
}

QString show(ScheduleList &schedule)
{
    return text(activeSeconds(schedule));
}

void resetActive(ScheduleList &schedule)
{
    schedule.restartActive();
}

void resetAll(ScheduleList &schedule)
{
    schedule.resetAllElapsed();
}

bool switchMethod(ScheduleList &schedule, CountingMethod method)
{
    if (schedule.countingMethod() == method)
        return false;
    schedule.setCountingMethod(method);
    // The reset comes after the switch, so every value is started in the new method's form.
    schedule.resetAllElapsed();
    return true;
}

} // namespace ElapsedTime
