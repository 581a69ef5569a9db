#pragma once

#include <QString>

class RandomSource;
class ScheduleList;

// ランダム選出: names one item of the schedule, the active item included, chosen at random.
namespace RandomPick {

inline QString title()
{
    return QStringLiteral("ランダム選出");
}
// Status message while picking, and after it.
inline QString busyStatus()
{
    return QStringLiteral("選出中");
}
inline QString doneStatus()
{
    return QStringLiteral("ランダム選出完了");
}

enum class Outcome
{
    NothingToPick,
    OnlyOne,
    Picked
};

struct Result
{
    Outcome outcome = Outcome::NothingToPick;
    // The refusal ("選出する項目がありません。", "選出する項目が１つしかありません。") or the
    // chosen item's text.
    QString text;
    // The chosen candidate k, 1 to n + 1 for n pending items; 0 when refused.
    int candidate = 0;
};

// k from r (0 <= r < 1): each of the n + 1 candidates equally likely; k = n + 1 is the active item,
// any other k the pending item at k - 1.
int candidateNumber(int pendingCount, double r);

// The active item counts when its text is not empty as it stands, so an item of spaces counts.
// With no active item the first pending item becomes active before the pick; nothing else in
// the schedule moves.
Result pick(ScheduleList &schedule, RandomSource &random);

} // namespace RandomPick
