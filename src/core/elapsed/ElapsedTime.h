#pragma once

#include "core/schedule/CountingMethod.h"

#include <QString>

class ScheduleList;

// The elapsed-time commands on the schedule: showing the active item's time, resetting it or
// all values, and switching the counting method. The questions and status messages around them
// belong to the commands; these are the changes they make.
namespace ElapsedTime {

// "{h}時間{m}分{s}秒経過しました。" without the zero parts, or "1秒も経過していません。".
QString text(qint64 seconds);

// The active item's elapsed seconds. Under count-while-active the running period is banked, so
// the total is unchanged but the next period starts now; under count-always nothing changes.
qint64 activeSeconds(ScheduleList &schedule);

// activeSeconds as the text the show command reports.
QString show(ScheduleList &schedule);

// The active item's value starts again; the pending items' values stay.
void resetActive(ScheduleList &schedule);

// Every value starts again under the current method, one per pending item.
void resetAll(ScheduleList &schedule);

// Takes the other method and resets every value for it; false, with nothing changed, when the
// method is already in use.
bool switchMethod(ScheduleList &schedule, CountingMethod method);

} // namespace ElapsedTime
