// Times reading and writing list files of growing size; the per-1000-items column should stay
// flat when both directions are linear.
#include "BestOfThree.h"
#include "core/lists/ListFile.h"
#include "core/lists/TextFile.h"
#include "core/lists/TextFileCodec.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Gives each of the count items a different text by cycling five sample words and appending the
// index; e.g. count 7 uses words 0,1,2,3,4,0,1 with numbers 0 to 6.
QStringList japaneseItems(int count)
{
    const QStringList words = {u"会議資料の準備"_qs, u"請求書①を確認"_qs, u"ﾒｰﾙ返信"_qs,
                               u"C:\\作業\\予定表"_qs, u"買い物～牛乳と卵"_qs};
    QStringList items;
    items.reserve(count);
    for (int i = 0; i < count; ++i)
        items.append(words.at(i % words.size()) + u" 第"_qs + QString::number(i) + u"件"_qs);
    return items;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QString memo = u"メモ一行目\r\n\r\nメモ三行目"_qs;

    std::printf("%9s %10s %12s %14s %12s %14s\n", "items", "bytes", "read ms", "read ms/1000",
                "write ms", "write ms/1000");
    // Each size doubles the last, so if reading and writing are linear, the per-1000 columns stay
    // about the same from row to row.
    for (const int count : {25000, 50000, 100000, 200000}) {
        const QStringList items = japaneseItems(count);
        const QString path = dir.filePath(QStringLiteral("list%1.txt").arg(count));
        // The first item becomes the active one and the rest the pending rows; the encoded size
        // also fills the bytes column.
        const TextFileCodec::EncodeResult encoded =
            TextFileCodec::encode(ListFile::compose(items.first(), items.mid(1), memo));
        QFile file(path);
        if (!encoded.ok || !file.open(QIODevice::WriteOnly) || file.write(encoded.bytes) < 0) {
            std::fprintf(stderr, "could not prepare %s\n", qPrintable(path));
            return 1;
        }
        file.close();

        ListFile::LoadResult loaded;
        // Only the load is inside the timed lambda, and loaded keeps the result of the last of the
        // three runs.
        const double readMs = bestOfThree([&] { loaded = ListFile::load(path); });
        // The write is fed what was read back, so each size makes the full round trip through the
        // file.
        const ListFileData data{loaded.active, loaded.pending.texts(), loaded.memo};
        // The first item was written as the active one, so count - 1 pending rows must return, and
        // the memo must keep its empty middle line.
        if (data.pending.size() != count - 1 || data.memo != memo) {
            std::fprintf(stderr, "read back wrong for %d items\n", count);
            return 1;
        }
        bool written = true;
        // written is ANDed across all three runs, so one failed run fails the benchmark.
        const double writeMs = bestOfThree([&] {
            written = TextFile::write(path, ListFile::compose(data.active, data.pending, data.memo))
                          .ok() &&
                      written;
        });
        if (!written) {
            std::fprintf(stderr, "write failed for %d items\n", count);
            return 1;
        }
        // ms per 1000 items is ms * 1000 / count; e.g. 50 ms for 25000 items prints 2.000.
        std::printf("%9d %10lld %12.1f %14.3f %12.1f %14.3f\n", count,
                    static_cast<long long>(encoded.bytes.size()), readMs, readMs * 1000 / count,
                    writeMs, writeMs * 1000 / count);
    }
    return 0;
}
