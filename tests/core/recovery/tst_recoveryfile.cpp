/*
 * Tests for RecoveryFile. A filled ScheduleList is written and read back, then restored over a
 * different list. Truncated, bit-flipped or wrong-version bytes must not decode, while a
 * first-version layout cut from the current encoding still does. Files that others can write, and
 * symlinks, are refused on read. withListRules splits, trims and drops items the way a saved list
 * file would. fill builds every schedule from a Case row, and the data functions feed rows through
 * addRows and QFETCH.
 */
#include "FakeClock.h"
#include "TestRows.h"
#include "core/recovery/RecoveryFile.h"
#include "core/schedule/ScheduleList.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// One row of roundTrip_data, given to load in field order; elapsed must have exactly as many
// entries as pending, because fill reads it with each pending index.
struct Case
{
    QString name;
    ListIdentity identity;
    QString active;
    QStringList pending;
    // One per pending item.
    QStringList elapsed;
    QString memo;
};

// Builds 20000 numbered pieces, so the active item, a pending item and the memo in the long-item
// row are each far longer than any ordinary text.
QString longText()
{
    QString text;
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("長い予定%1 ").arg(i);
    return text;
}

// An unpaired high surrogate and, on the next line, an unpaired low one; they are not valid UTF-16
// pairs, and the round trip must still return them unchanged.
const QString loneHigh = QString(QChar(0xD83D));
const QString loneLow = QString(QChar(0xDE00));

// A schedule as a run would have it: the items, then elapsed values of every kind on the rows.
void fill(ScheduleList &schedule, const Case &row)
{
    // load creates the pending rows first, so setElapsed has a row for each index; the active
    // elapsed and since values are the same for every row and are checked after the restore.
    schedule.load(row.active, ItemBlock::fromTexts(row.pending), row.memo);
    for (int i = 0; i < row.pending.size(); ++i)
        schedule.pending()->setElapsed(i, row.elapsed.at(i));
    schedule.setActiveElapsed(QStringLiteral("734"));
    schedule.setActiveSince(QStringLiteral("2026/12/13 08:59:01"));
    schedule.setIdentity(row.identity);
}

} // namespace

// Lets QFETCH carry a whole Case as the single "row" column.
Q_DECLARE_METATYPE(Case)

class TestRecoveryFile : public QObject
{
    Q_OBJECT

private slots:
    // Whatever the schedule holds comes back from the file exactly, as an unsaved list.
    void roundTrip_data()
    {
        // Date stamps used as elapsed values, because elapsed values are kept as arbitrary
        // strings.
        const QString stampA = QStringLiteral("2026/12/13 08:00:00");
        const QString stampB = QStringLiteral("2026/12/12 23:59:59");
        addRows<Case>({
            {"plain", ListIdentity::yotei(), "a", {"b", "c"}, {"0", "0"}, ""},
            {"no items at all", ListIdentity::newList(), "", {}, {}, ""},
            {"japanese, emoji and a memo",
             ListIdentity::dateNamedAtStartup("2026-12-13.txt", 13),
             "会議 😀",
             {"①請求書", "ﾒｰﾙ返信", "C:\\作業\\予定表"},
             {stampA, stampB, stampA},
             "メモ一行目\r\n\r\nメモ三行目\r\n"},
            {"empty items among others",
             ListIdentity::chosenPath("/tmp/リスト a.txt"),
             "",
             {"", "x", "", ""},
             {"0", "12", "0", "7"},
             ""},
            {"line breaks, tabs and nul inside texts",
             ListIdentity::yotei(),
             "a\r\nb",
             {QString::fromUtf16(u"c\0d", 3), "e\tf\n", "\r"},
             {"0", "1", "2"},
             QString::fromUtf16(u"m\0", 2)},
            {"lone surrogates",
             ListIdentity::newList(),
             loneLow + "x",
             {loneHigh, "y" + loneLow + loneHigh},
             {"0", "0"},
             loneHigh},
            {"a very long item",
             ListIdentity::yotei(),
             longText(),
             {longText(), "z"},
             {"5", "0"},
             longText()},
            {"unusual elapsed values",
             ListIdentity::yotei(),
             "a",
             {"b", "c", "d"},
             {"", "abc", "-3"},
             ""},
        });
    }
    // Restores into a list that already holds other items and a memo, so a restore that merged
    // instead of replacing would fail the comparisons, and isModified shows the result counts as
    // unsaved.
    void roundTrip()
    {
        QFETCH(Case, row);
        FakeClock clock;
        ScheduleList original(clock);
        fill(original, row);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.zumok"));
        FileFingerprint print;
        // Extreme stamp fields (negative, 2^62, a 60-bit value) and a hash with its top and bottom
        // bits set check that every bit of the fingerprint survives.
        print.stamp = {44, -5, 1LL << 62, 0xfffffffffffffffULL, 7};
        print.hash = 0x8000000000000001ULL;
        print.hashSplit = 1 << 21;
        QVERIFY(
            RecoveryFile::write(path, {original.snapshot(), u"/プログラム/zumok"_qs, print}).ok());

        RecoveryFile::Read read = RecoveryFile::read(path);
        QCOMPARE(read.found, RecoveryFile::Found::Recovered);
        QCOMPARE(read.contents.programFolder, u"/プログラム/zumok"_qs);
        QVERIFY(read.contents.fingerprint == print);
        ScheduleList restored(clock);
        restored.load(QStringLiteral("today's list"), ItemBlock::fromTexts(QStringList{"old"}),
                      QStringLiteral("old memo"));
        restored.restore(std::move(read.contents.snapshot));

        QCOMPARE(restored.active(), row.active);
        QCOMPARE(restored.pending()->texts(), row.pending);
        QCOMPARE(restored.pending()->elapsedValues(), row.elapsed);
        QCOMPARE(restored.memo(), row.memo);
        QCOMPARE(restored.activeElapsed(), QStringLiteral("734"));
        QCOMPARE(restored.activeSince(), QStringLiteral("2026/12/13 08:59:01"));
        QCOMPARE(restored.identity(), row.identity);
        QVERIFY(restored.isModified());
    }

    // A file cut short anywhere, with any byte changed, or carrying anything but a known
    // version's content, is refused rather than read as some list. A file of the first version
    // (no program folder, fingerprint or checksum) is still read.
    void damagedFilesAreRefused()
    {
        FakeClock clock;
        ScheduleList schedule(clock);
        // The first field, a row name, is unused here; the rows "bc", "" and "d" with elapsed "9"
        // give the encoding an empty item and a nonzero value.
        fill(schedule, {"", ListIdentity::yotei(), "a", {"bc", "", "d"}, {"0", "9", "0"}, "m"});
        // Encoded with an empty program folder and no fingerprint, which is what makes the
        // first-version layout below cut out of it exactly.
        const QByteArray whole = RecoveryFile::encode({schedule.snapshot(), {}, std::nullopt});
        QVERIFY(RecoveryFile::decode(whole));
        // Every proper prefix, the empty one at cut 0 included, must be refused, so a file that
        // stops anywhere before its end is never taken as complete.
        for (qsizetype cut = 0; cut < whole.size(); ++cut)
            QVERIFY2(!RecoveryFile::decode(whole.first(cut)), qPrintable(QString::number(cut)));
        QVERIFY(!RecoveryFile::decode(whole + "x"));
        for (qsizetype at = 0; at < whole.size(); ++at) {
            QByteArray flipped = whole;
            // XOR with 0x20 changes one bit of one byte per pass; each position must make decode
            // fail.
            flipped[at] = char(flipped[at] ^ 0x20);
            QVERIFY2(!RecoveryFile::decode(flipped), qPrintable(QString::number(at)));
        }
        QByteArray otherVersion = whole;
        // Only the version digit changes, so the refusal comes from the version alone.
        otherVersion.replace("zumok recovery 2\n", "zumok recovery 3\n");
        QVERIFY(!RecoveryFile::decode(otherVersion));

        // The same schedule as the first version wrote it: after the version line, straight to
        // the identity, and nothing after the end line.
        const qsizetype versionLine = 17;
        // In version 2 an empty program folder takes 4 bytes and an absent fingerprint takes 4 + 7
        // * 8 = 64 bytes.
        const qsizetype emptyFolder = 4;
        const qsizetype noFingerprint = 4 + 7 * 8;
        // Drops 17 + 4 + 64 = 85 bytes from the front and the 32 bytes after the end line, then
        // puts the first version's line in front, leaving identity through end line as version 1
        // had them.
        const QByteArray first =
            "zumok recovery 1\n" +
            whole.sliced(versionLine + emptyFolder + noFingerprint).chopped(32);
        const std::optional<RecoveryFile::Contents> read = RecoveryFile::decode(first);
        QVERIFY(read);
        QCOMPARE(read->snapshot.pending.texts(), (QStringList{"bc", "", "d"}));
        QCOMPARE(read->programFolder, QString());
        QVERIFY(!read->fingerprint);
        // A first-version file must still be whole to be read.
        QVERIFY(!RecoveryFile::decode(first.chopped(1)));
    }

    // Only the user's own regular file, that nobody else may write, is read at all.
    void untrustedFilesAreNotRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.zumok"));
        FakeClock clock;
        ScheduleList schedule(clock);
        schedule.load(QStringLiteral("a"), ItemBlock(), {});
        QVERIFY(RecoveryFile::write(path, {schedule.snapshot(), {}, std::nullopt}).ok());
        QCOMPARE(RecoveryFile::read(path).found, RecoveryFile::Found::Recovered);
        // 0x0077 covers Qt's group and other permission flags, so the written file is open to its
        // owner only.
        QCOMPARE(QFileInfo(path).permissions() & 0x0077, 0);

        // 0620 adds group write, which alone makes the file untrusted.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0620) == 0);
        QCOMPARE(RecoveryFile::read(path).found, RecoveryFile::Found::Untrusted);
        // Back to 0600, so the link below is refused only for being a link.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0600) == 0);
        const QString link = dir.filePath(QStringLiteral("link.zumok"));
        QVERIFY(QFile::link(path, link));
        QCOMPARE(RecoveryFile::read(link).found, RecoveryFile::Found::Untrusted);
        // A path with nothing at it is reported as Missing, not Untrusted.
        QCOMPARE(RecoveryFile::read(dir.filePath(QStringLiteral("none"))).found,
                 RecoveryFile::Found::Missing);
    }

    // What a list file would give back once the list is saved and read: a line break makes
    // two items, tabs and framing spaces go, empty items go, the first item is the active one,
    // and every piece keeps its item's elapsed value.
    void listRulesApplied_data()
    {
        QTest::addColumn<QString>("active");
        QTest::addColumn<QStringList>("pending");
        QTest::addColumn<QString>("activeAfter");
        QTest::addColumn<QStringList>("pendingAfter");
        QTest::addColumn<QString>("activeElapsedAfter");
        QTest::addColumn<QStringList>("elapsedAfter");
        QTest::newRow("nothing to change")
            << "a" << QStringList{"b", "c"} << "a" << QStringList{"b", "c"} << "734"
            << QStringList{"1", "2"};
        // "a\r\nb" keeps a as active and moves b to the top of pending with the active elapsed
        // 734; "c\nd" and "e\rf" each split into two rows that keep their item's value, 1 and 2.
        QTest::newRow("line breaks of every kind") << "a\r\nb" << QStringList{"c\nd", "e\rf"} << "a"
                                                   << QStringList{"b", "c", "d", "e", "f"} << "734"
                                                   << QStringList{"734", "1", "1", "2", "2"};
        // U+3000, ASCII spaces and tabs are trimmed from both ends, the inner space of "b c"
        // stays, and the blank rows are dropped, so the one row left keeps elapsed 3 from its
        // third position.
        QTest::newRow("tabs, spaces and empty items")
            << u"\u3000 a\t"_qs << QStringList{"", "\t", " b c "} << "a" << QStringList{"b c"}
            << "734" << QStringList{"3"};
        // With an empty active text, b is promoted and its elapsed 1 becomes the active elapsed.
        QTest::newRow("no active item: the first pending one becomes it")
            << "" << QStringList{"b", "c"} << "b" << QStringList{"c"} << "1" << QStringList{"2"};
        // When nothing but blanks remain, the active text is empty and the active elapsed stays
        // 734.
        QTest::newRow("nothing but blanks")
            << " " << QStringList{"\r\n", ""} << "" << QStringList{} << "734" << QStringList{};
    }
    void listRulesApplied()
    {
        QFETCH(QString, active);
        QFETCH(QStringList, pending);
        FakeClock clock;
        ScheduleList schedule(clock);
        // The active text is set after load, and elapsed i + 1 marks each row, so every piece in
        // the result shows which item it came from.
        schedule.load(QString(), ItemBlock::fromTexts(pending), QStringLiteral("m\r\n"));
        schedule.setActive(active);
        for (int i = 0; i < pending.size(); ++i)
            schedule.pending()->setElapsed(i, QString::number(i + 1));
        schedule.setActiveElapsed(QStringLiteral("734"));

        const ScheduleSnapshot cleaned = RecoveryFile::withListRules(schedule.snapshot());

        QTEST(cleaned.active, "activeAfter");
        QTEST(cleaned.pending.texts(), "pendingAfter");
        QStringList elapsed;
        // Each row holds an index into elapsedTable, which lets pieces of one split item share a
        // value.
        for (const ItemSpan &row : cleaned.pending.rows)
            elapsed.append(cleaned.pending.elapsedTable.at(qsizetype(row.elapsed)));
        QTEST(elapsed, "elapsedAfter");
        QTEST(cleaned.activeElapsed, "activeElapsedAfter");
        // The memo is left as it was, line break included.
        QCOMPARE(cleaned.memo, QStringLiteral("m\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestRecoveryFile)
#include "tst_recoveryfile.moc"
