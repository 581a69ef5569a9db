/*
 * Turns per-item ratings into a priority order and brackets the dialog around the schedule. Each
 * item's ratings give a score under the chosen mode, and sortedSources turns the scores into a
 * source order. begin moves the active item into the pending rows, reorder applies the order, and
 * end brings the top row back, in that order.
 */
#include "core/arrange/AutoArrange.h"

#include "core/schedule/ScheduleList.h"

#include <vector>

namespace AutoArrange {

int Ratings::value(Scale scale) const
{
    switch (scale) {
    case Scale::Deadline:
        return deadline;
    case Scale::RequiredTime:
        return requiredTime;
    case Scale::Importance:
        return importance;
    }
    // Reached only by a Scale value outside the enum's three names.
    return 0;
}

void Ratings::set(Scale scale, int rating)
{
    switch (scale) {
    case Scale::Deadline:
        deadline = rating;
        break;
    case Scale::RequiredTime:
        requiredTime = rating;
        break;
    case Scale::Importance:
        importance = rating;
        break;
    }
}

QStringList modeNames()
{
    return {QStringLiteral("期限重視（推奨）"), QStringLiteral("期限最優先"),
            QStringLiteral("平等評価")};
}

int score(const Ratings &ratings, Mode mode)
{
    const int k = ratings.deadline;
    const int h = ratings.requiredTime;
    const int j = ratings.importance;
    switch (mode) {
    case Mode::DeadlineWeighted:
        return 3 * k + 2 * h + j;
    // The factors 100 and 10 let the deadline outweigh both other scales together: with ratings 1
    // to 5, 10·h + j is at most 55, below one deadline step. Deadline 5, time 1, importance 3
    // gives 513 here, 20 under the weighted mode and 9 under equal.
    case Mode::DeadlineFirst:
        return 100 * k + 10 * h + j;
    case Mode::Equal:
        return k + h + j;
    }
    return 0;
}

QList<int> sortedSources(const QList<int> &scores)
{
    const int n = int(scores.size());
    std::vector<int> score(scores.cbegin(), scores.cend());
    QList<int> sources(n);
    for (int i = 0; i < n; ++i)
        sources[i] = i;
    for (int i = 0; i + 1 < n; ++i) {
        // Position i changes with every exchange, so it is compared afresh each time.
        int top = score[i];
        // Scans from the bottom up and swaps in any later score greater than the one at i. Scores
        // 2, 5, 4 bring 4 and then 5 to the top, ending with sources 1, 2, 0.
        for (int b = n - 1; b > i; --b) {
            if (score[b] > top) {
                score[i] = score[b];
                score[b] = top;
                top = score[i];
                std::swap(sources[i], sources[b]);
            }
        }
    }
    return sources;
}

QList<int> arrangedSources(const QList<Ratings> &ratings, Mode mode)
{
    QList<int> scores;
    scores.reserve(ratings.size());
    for (const Ratings &item : ratings)
        scores.append(score(item, mode));
    return sortedSources(scores);
}

Opening begin(ScheduleList &schedule)
{
    schedule.moveActiveToPending();
    switch (schedule.pendingCount()) {
    case 0:
        // Nothing moved, but the parking must end with the refusal.
        schedule.restoreActiveFromPending();
        return {false, QStringLiteral("項目がありません。")};
    case 1:
        schedule.restoreActiveFromPending();
        return {false, QStringLiteral("項目が１つしかありません。")};
    default:
        return {true, {}};
    }
}

bool reorder(ScheduleList &schedule, const QList<int> &sources)
{
    return schedule.reorder(sources);
}

void end(ScheduleList &schedule)
{
    schedule.restoreActiveFromPending();
}

} // namespace AutoArrange
