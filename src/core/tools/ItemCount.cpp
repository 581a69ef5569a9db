/*
 * Counts the schedule's items by one rule, reading either the live list or a snapshot, and formats
 * a count for display.
 */
#include "core/tools/ItemCount.h"

#include "core/schedule/ScheduleList.h"
#include "core/schedule/ScheduleSnapshot.h"

namespace ItemCount {

int count(const ScheduleList &schedule)
{
    return schedule.pendingCount() + (schedule.active().isEmpty() ? 0 : 1);
}

int count(const ScheduleSnapshot &snapshot)
{
    return int(snapshot.pending.rows.size()) + (snapshot.active.isEmpty() ? 0 : 1);
}

QString text(int count)
{
    return QString::number(count) + QStringLiteral("項目");
}

} // namespace ItemCount
