// Times scoring and sorting for auto-arrange. The exchange sort compares every pair once, so the
// time grows with the square of the item count; the per-million-pairs column should stay flat.
#include "BestOfThree.h"
#include "core/arrange/AutoArrange.h"
#include "core/common/SystemClock.h"
#include "core/schedule/ScheduleList.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Ratings as a user might give them: every value of every scale, in no particular order.
QList<AutoArrange::Ratings> mixedRatings(int count)
{
    QList<AutoArrange::Ratings> ratings;
    ratings.reserve(count);
    quint32 seed = 2008;
    const auto nextRating = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % 5) + 1;
    };
    for (int i = 0; i < count; ++i)
        ratings.append({nextRating(), nextRating(), nextRating()});
    return ratings;
}

// Rising scores: every pass of the sort exchanges as often as it can.
QList<AutoArrange::Ratings> risingRatings(int count)
{
    QList<AutoArrange::Ratings> ratings;
    ratings.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int step = i * 125 / count;
        ratings.append({step / 25 + 1, step / 5 % 5 + 1, step % 5 + 1});
    }
    return ratings;
}

} // namespace

int main()
{
    std::printf("%8s %-8s %-17s %10s %16s %12s\n", "items", "input", "mode", "sort ms",
                "ms/million pairs", "reorder ms");
    const AutoArrange::Mode modes[] = {AutoArrange::Mode::DeadlineWeighted,
                                       AutoArrange::Mode::DeadlineFirst};
    const char *modeNames[] = {"deadline-weighted", "deadline-first"};
    SystemClock clock;
    for (const int count : {10000, 30000}) {
        const double pairs = double(count) * (count - 1) / 2 / 1e6;
        ScheduleList schedule(clock);
        ListFileData data;
        for (int i = 0; i < count; ++i)
            data.pending.append(QStringLiteral("予定 第%1件").arg(i));
        schedule.load(data);

        for (const bool rising : {false, true}) {
            const QList<AutoArrange::Ratings> ratings =
                rising ? risingRatings(count) : mixedRatings(count);
            for (int m = 0; m < 2; ++m) {
                QList<int> sources;
                const double sortMs =
                    bestOfThree([&] { sources = AutoArrange::arrangedSources(ratings, modes[m]); });
                for (int i = 1; i < count; ++i) {
                    if (AutoArrange::score(ratings.at(sources.at(i - 1)), modes[m]) <
                        AutoArrange::score(ratings.at(sources.at(i)), modes[m])) {
                        std::fprintf(stderr, "not sorted at %d\n", i);
                        return 1;
                    }
                }
                bool reordered = true;
                const double reorderMs = bestOfThree(
                    [&] { reordered = AutoArrange::reorder(schedule, sources) && reordered; });
                if (!reordered) {
                    std::fprintf(stderr, "reorder refused for %d items\n", count);
                    return 1;
                }
                std::printf("%8d %-8s %-17s %10.1f %16.3f %12.2f\n", count,
                            rising ? "rising" : "mixed", modeNames[m], sortMs, sortMs / pairs,
                            reorderMs);
            }
        }
    }
    return 0;
}
