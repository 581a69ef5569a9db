/*
 * Writes a list of a million lines and a memo to a temporary file, loads it into a ScheduleList,
 * completes the active item, writes the list back, and requires the new file to match, byte for
 * byte, the same text encoded without its first line. The first line is the one that becomes
 * active on loading, so completing it drops it. Every other line, the memo's blank line and the
 * line endings must come through reading, composing and encoding unchanged.
 */
#include "FakeClock.h"
#include "core/lists/ListFile.h"
#include "core/lists/SaveJournal.h"
#include "core/lists/TextFile.h"
#include "core/lists/TextFileCodec.h"
#include "core/schedule/ScheduleList.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A list of a million items goes through the whole round: read, one command, written back.
class TestMillionItems : public QObject
{
    Q_OBJECT

private slots:
    void loadCompleteSaveKeepsEveryByte()
    {
        const int count = 1000000;
        // The five texts are used in turn by i % 5, and each line also carries its number, so no
        // two lines are alike.
        const QStringList words = {u"会議資料の準備"_qs, u"請求書①を確認"_qs, u"ﾒｰﾙ返信"_qs,
                                   u"買い物～牛乳と卵"_qs, u"call back"_qs};
        // The empty middle line checks that a blank line inside the memo is kept.
        const QString memo = u"メモ一行目\r\n\r\nメモ三行目"_qs;
        QString before;
        QString after;
        for (int i = 0; i < count; ++i) {
            const QString line =
                words.at(i % words.size()) + u" 第"_qs + QString::number(i) + u"件\r\n"_qs;
            before += line;
            // The first line is left out of the expected text, because complete removes the item
            // it becomes.
            if (i > 0)
                after += line;
        }
        // A blank line and the /memo line come between the items and the memo, the same way in
        // both texts.
        const QString ending = u"\r\n/memo\r\n"_qs + memo + u"\r\n"_qs;
        before += ending;
        after += ending;
        const TextFileCodec::EncodeResult beforeBytes = TextFileCodec::encode(before);
        const TextFileCodec::EncodeResult afterBytes = TextFileCodec::encode(after);
        QVERIFY(beforeBytes.ok && afterBytes.ok);

        QTemporaryDir dir;
        // This keeps the save journal inside the temporary directory.
        SaveJournal::setFolderForTests(dir.filePath(QStringLiteral("state")));
        const QString path = dir.filePath(QStringLiteral("big.txt"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(beforeBytes.bytes), beforeBytes.bytes.size());
        }

        FakeClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0, 0))};
        ScheduleList schedule(clock);
        ListFile::LoadResult read = ListFile::load(path);
        QVERIFY(read.complete);
        schedule.load(read.active, std::move(read.pending), read.memo);
        // One line became the active item, so count - 1 rows are pending.
        QCOMPARE(schedule.pendingCount(), count - 1);
        const ItemId next = schedule.pendingId(0);
        const ItemId last = schedule.pendingId(count - 2);
        schedule.complete();
        QCOMPARE(schedule.pendingCount(), count - 2);
        // The items keep their ids and are found by them however far down they stand; the file
        // written below holds none of it.
        QCOMPARE(schedule.activeId().value(), next.value());
        // last stood at row count - 2, and removing row 0 moves it up by one.
        QCOMPARE(schedule.pendingRowOf(last), count - 3);
        QCOMPARE(schedule.elapsedValue(count - 3), QStringLiteral("0"));

        const QString saved = dir.filePath(QStringLiteral("saved.txt"));
        const PendingItemsModel &pending = *schedule.pending();
        // The rows are handed over through a callback that reads each row's text by index.
        const TextFile::Written written = TextFile::write(
            saved, ListFile::compose(
                       schedule.active(), pending.size(),
                       [&](qsizetype row) { return pending.textView(int(row)); }, schedule.memo()));
        QVERIFY2(written.ok(), qPrintable(written.reason()));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The sizes are compared first, so a mismatch reports two lengths rather than two
        // million-line arrays.
        QCOMPARE(bytes.size(), afterBytes.bytes.size());
        QVERIFY(bytes == afterBytes.bytes);
    }
};

QTEST_GUILESS_MAIN(TestMillionItems)
#include "tst_millionitems.moc"
