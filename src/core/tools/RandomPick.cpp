/*
 * Picks one item at random. pick refuses a schedule with fewer than two items, makes sure an
 * active item exists, and then maps one random number to a candidate through candidateNumber.
 */
#include "core/tools/RandomPick.h"

#include "core/schedule/ScheduleList.h"
#include "core/tools/RandomSource.h"

#include <cmath>

namespace RandomPick {

int candidateNumber(int pendingCount, double r)
{
    const int candidates = pendingCount + 1;
    // With 3 pending items and r = 0.6 there are 4 candidates, and floor(2.4) + 1 = 3 names the
    // pending item at index 2.
    const int k = int(std::floor(candidates * r)) + 1;
    // A source that strays outside [0, 1) still names an existing candidate.
    return qBound(1, k, candidates);
}

Result pick(ScheduleList &schedule, RandomSource &random)
{
    const bool activePresent = !schedule.active().isEmpty();
    const int pending = schedule.pendingCount();
    if (pending == 0 && !activePresent)
        return {Outcome::NothingToPick, QStringLiteral("選出する項目がありません。"), 0};
    if ((pending == 0 && activePresent) || (pending == 1 && !activePresent))
        return {Outcome::OnlyOne, QStringLiteral("選出する項目が１つしかありません。"), 0};

    if (!activePresent)
        schedule.bringFirstToActive();
    // Read again, since filling the active item from the pending list may have changed the count.
    const int n = schedule.pendingCount();
    const int k = candidateNumber(n, random.next());
    const QString text = k == n + 1 ? schedule.active() : schedule.pendingText(k - 1);
    return {Outcome::Picked, text, k};
}

} // namespace RandomPick
