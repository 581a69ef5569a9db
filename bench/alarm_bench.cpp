// Times the alarm tick over a long list. The tick runs every five seconds on the user-interface
// thread, so the case without due items is the one that must stay in the low milliseconds.
#include "core/common/SystemClock.h"
#include "core/schedule/ScheduleList.h"
#include "core/timer/AlarmCheck.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int itemCount = 100000;
const QTime now(9, 5);

// Items with prefixes of other minutes (and near misses of 9:05) among plain titles, so that the
// comparison does real work; every stride-th item is due when dueStride is not 0.
ListFileData makeList(int dueStride)
{
    const QStringList others = {u"9時50分　打合せ"_qs, u"19時5分　電話"_qs,
                                u"9:05t 資料"_qs,      u"(通知済)9時5分　朝会"_qs,
                                u"請求書を確認"_qs,    u"10時0分　会議"_qs};
    ListFileData data;
    data.active = u"作業中の予定"_qs;
    data.pending.reserve(itemCount);
    for (int i = 0; i < itemCount; ++i) {
        if (dueStride != 0 && i % dueStride == dueStride / 2)
            data.pending.append(u"9時5分　予定"_qs + QString::number(i));
        else
            data.pending.append(others.at(i % others.size()) + QString::number(i));
    }
    return data;
}

struct Figures
{
    double median;
    double best;
    QString message; // of the last run, so the work cannot be skipped
};

Figures timeTicks(const ListFileData &data, AfterNotification after, int runs)
{
    SystemClock clock;
    std::vector<double> ms;
    QString message;
    for (int run = 0; run < runs; ++run) {
        ScheduleList schedule(clock);
        schedule.load(data);
        QElapsedTimer timer;
        timer.start();
        const AlarmCheck::Outcome outcome = AlarmCheck::tick(schedule, now, after);
        ms.push_back(timer.nsecsElapsed() / 1e6);
        message = outcome.message;
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), message};
}

void report(const char *label, const Figures &figures)
{
    std::printf("%-34s %10.3f %10.3f %8lld\n", label, figures.median, figures.best,
                static_cast<long long>(figures.message.count(u"\r\n"_qs)));
}

} // namespace

int main()
{
    std::printf("%d pending items, %d runs each\n", itemCount, 15);
    std::printf("%-34s %10s %10s %8s\n", "case", "median ms", "best ms", "lines");
    const ListFileData quiet = makeList(0);
    report("no due item", timeTicks(quiet, AfterNotification::Mark, 15));
    const ListFileData busy = makeList(itemCount / 1000);
    report("1000 due, (通知済)を付加", timeTicks(busy, AfterNotification::Mark, 15));
    report("1000 due, 予定を削除", timeTicks(busy, AfterNotification::RemoveItem, 15));
    report("1000 due, 時刻部分を削除", timeTicks(busy, AfterNotification::StripTime, 15));
    return 0;
}
