/*
 * Tests RecoveryFile, which stores a schedule snapshot in a file. roundTrip fills a ScheduleList
 * from each Case, writes its snapshot, reads it back into a schedule that already holds other
 * content, and checks that every field returns and the list counts as modified.
 * damagedFilesAreRefused works on the encoded bytes in memory and checks that decode refuses
 * truncations, a trailing byte, another version header and an elapsed index past its table.
 */
#include "FakeClock.h"
#include "TestRows.h"
#include "core/lists/RecoveryFile.h"
#include "core/schedule/ScheduleList.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// One round-trip row. The identity, items, elapsed values and memo are all expected back
// unchanged.
struct Case
{
    QString name;
    ListIdentity identity;
    QString active;
    // Items after the active one; elapsed must have the same count.
    QStringList pending;
    // One per pending item.
    QStringList elapsed;
    QString memo;
};

// Twenty thousand numbered pieces of at least six characters each, so well over 120,000
// characters.
QString longText()
{
    QString text;
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("長い予定%1 ").arg(i);
    return text;
}

// A high surrogate with no low one after it, and below a low one with none before, so neither
// forms a valid UTF-16 pair.
const QString loneHigh = QString(QChar(0xD83D));
const QString loneLow = QString(QChar(0xDE00));

// A schedule as a run would have it: the items, then elapsed values of every kind on the rows.
void fill(ScheduleList &schedule, const Case &row)
{
    // Loading comes first, as it sets the items that the elapsed values and identity are then put
    // on.
    schedule.load(row.active, ItemBlock::fromTexts(row.pending), row.memo);
    // Reads elapsed at each pending index, so a shorter elapsed list would overrun.
    for (int i = 0; i < row.pending.size(); ++i)
        schedule.pending()->setElapsed(i, row.elapsed.at(i));
    // Same for every row; roundTrip checks these exact strings.
    schedule.setActiveElapsed(QStringLiteral("734"));
    schedule.setActiveSince(QStringLiteral("2026/12/13 08:59:01"));
    schedule.setIdentity(row.identity);
}

} // namespace

// Lets a whole Case travel as one QTest column.
Q_DECLARE_METATYPE(Case)

class TestRecoveryFile : public QObject
{
    Q_OBJECT

private slots:
    // Whatever the schedule holds comes back from the file exactly, as an unsaved list.
    void roundTrip_data()
    {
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
    // Writes to a file in a temporary directory that is removed when the test ends.
    void roundTrip()
    {
        QFETCH(Case, row);
        FakeClock clock;
        ScheduleList original(clock);
        fill(original, row);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.zumok"));
        QVERIFY(RecoveryFile::write(path, original.snapshot()));

        std::optional<ScheduleSnapshot> read = RecoveryFile::read(path);
        QVERIFY(read);
        ScheduleList restored(clock);
        // Other content is loaded first, so the checks show that restore replaces everything
        // rather than merging.
        restored.load(QStringLiteral("today's list"), ItemBlock::fromTexts(QStringList{"old"}),
                      QStringLiteral("old memo"));
        restored.restore(std::move(*read));

        QCOMPARE(restored.active(), row.active);
        QCOMPARE(restored.pending()->texts(), row.pending);
        QCOMPARE(restored.pending()->elapsedValues(), row.elapsed);
        QCOMPARE(restored.memo(), row.memo);
        QCOMPARE(restored.activeElapsed(), QStringLiteral("734"));
        QCOMPARE(restored.activeSince(), QStringLiteral("2026/12/13 08:59:01"));
        QCOMPARE(restored.identity(), row.identity);
        // A restored list is unsaved, so it must report itself modified.
        QVERIFY(restored.isModified());
    }

    // A file cut short anywhere, or carrying anything but this version's content, is refused
    // rather than read as some list.
    void damagedFilesAreRefused()
    {
        FakeClock clock;
        ScheduleList schedule(clock);
        fill(schedule, {"", ListIdentity::yotei(), "a", {"bc", "", "d"}, {"0", "9", "0"}, "m"});
        // encode and decode work on bytes with no file, so every damaged form can be tried
        // directly.
        const QByteArray whole = RecoveryFile::encode(schedule.snapshot());
        QVERIFY(RecoveryFile::decode(whole));
        // Every proper prefix, the empty one included, must be refused; the loop prints the cut
        // length on failure.
        for (qsizetype cut = 0; cut < whole.size(); ++cut)
            QVERIFY2(!RecoveryFile::decode(whole.first(cut)), qPrintable(QString::number(cut)));
        QVERIFY(!RecoveryFile::decode(whole + "x"));

        QByteArray otherVersion = whole;
        // Changes only the version number in the header text.
        otherVersion.replace("zumok recovery 1\n", "zumok recovery 2\n");
        QVERIFY(!RecoveryFile::decode(otherVersion));

        // The last item's index into the elapsed table ("0" and "9"), pointed past its end.
        QByteArray badIndex = whole;
        const qsizetype lastItem = whole.size() - 4 - (4 + 2) - 4;
        // The elapsed values "0", "9", "0" hold two distinct entries, so index 1 still decodes and
        // index 2 lies past the end.
        badIndex[lastItem] = 1;
        QVERIFY(RecoveryFile::decode(badIndex));
        badIndex[lastItem] = 2;
        QVERIFY(!RecoveryFile::decode(badIndex));
    }
};

// Makes a core application without a GUI, which file reading and writing need no more than.
QTEST_GUILESS_MAIN(TestRecoveryFile)
#include "tst_recoveryfile.moc"
