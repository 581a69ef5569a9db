// Times the recovery file on a million items: the copy of the schedule taken on the user-interface
// thread (what a change costs the window), then what the writing thread does with it, and reading
// the file back into the schedule at start-up.
#include "BestOfThree.h"
#include "core/common/SystemClock.h"
#include "core/recovery/RecoveryFile.h"
#include "core/schedule/ScheduleList.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const int count = 1000000;
    const QStringList words = {u"会議資料の準備"_qs, u"請求書①を確認"_qs, u"ﾒｰﾙ返信"_qs,
                               u"C:\\作業\\予定表"_qs, u"買い物～牛乳と卵"_qs};
    QStringList items;
    items.reserve(count);
    for (int i = 0; i < count; ++i)
        items.append(words.at(i % words.size()) + u" 第"_qs + QString::number(i) + u"件"_qs);

    SystemClock clock;
    ScheduleList schedule(clock);
    schedule.load(u"今の予定"_qs, ItemBlock::fromTexts(items), u"メモ"_qs);
    // A few edits, so that the rows no longer lie in one block in order.
    for (int i = 0; i < 1000; ++i)
        schedule.replaceRow(i * 997, u"書き換えた予定 "_qs + QString::number(i));

    // Only the copy is timed: the one before goes first.
    double copyMs = 1e100;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        const ScheduleSnapshot copy = schedule.snapshot();
        copyMs = std::min(copyMs, timer.nsecsElapsed() / 1e6);
    }
    const RecoveryFile::Contents contents{schedule.snapshot(), dir.path(), std::nullopt};
    QByteArray bytes;
    const double encodeMs = bestOfThree([&] { bytes = RecoveryFile::encode(contents); });
    const QString path = dir.filePath(u"recovery.zumok"_qs);
    bool written = true;
    const double writeMs =
        bestOfThree([&] { written = RecoveryFile::write(path, contents).ok() && written; });
    RecoveryFile::Read read;
    const double readMs = bestOfThree([&] { read = RecoveryFile::read(path); });
    if (!written || read.found != RecoveryFile::Found::Recovered ||
        read.contents.snapshot.pending.rows.size() != std::size_t(schedule.pendingCount())) {
        std::fprintf(stderr, "the recovery file did not come back whole\n");
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    schedule.restore(std::move(read.contents.snapshot));
    const double restoreMs = timer.nsecsElapsed() / 1e6;

    std::printf("%d items, %lld bytes\n", count, static_cast<long long>(bytes.size()));
    std::printf("copy on the window's thread  %8.1f ms\n", copyMs);
    std::printf("encode (writing thread)      %8.1f ms\n", encodeMs);
    std::printf("encode + write (writing thr.)%8.1f ms\n", writeMs);
    std::printf("read + decode at start-up    %8.1f ms\n", readMs);
    std::printf("restore into the schedule    %8.1f ms\n", restoreMs);
    return 0;
}
