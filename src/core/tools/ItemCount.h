#pragma once

#include <QString>

class ScheduleList;
struct ScheduleSnapshot;

// 予定の数をカウント: how many items the schedule holds.
namespace ItemCount {

inline QString title()
{
    return QStringLiteral("予定の数をカウント");
}
inline QString busyStatus()
{
    return QStringLiteral("項目数カウント中...");
}

// The pending items, plus the active item when its text is not empty as it stands (an item of
// spaces counts).
int count(const ScheduleList &schedule);
int count(const ScheduleSnapshot &snapshot);

// "{c}項目".
QString text(int count);

} // namespace ItemCount
