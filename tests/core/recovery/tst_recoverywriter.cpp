#include "FakeClock.h"
#include "TestRows.h"
#include "core/lists/SaveJournal.h"
#include "core/recovery/RecoveryFile.h"
#include "core/recovery/RecoverySlot.h"
#include "core/recovery/RecoveryWriter.h"
#include "core/schedule/ScheduleList.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace std::chrono_literals;

namespace {

constexpr auto delay = 300ms;
const QString programFolder = QStringLiteral("/home/user/zumok");

QStringList recoveryFiles()
{
    const QDir folder(SaveJournal::folder());
    QStringList paths;
    for (const QString &name :
         folder.entryList({QStringLiteral("recovery-*.zumok")}, QDir::Files, QDir::Name))
        paths.append(folder.filePath(name));
    return paths;
}

// The pending items of the only recovery file; "-" when there is none, "?" for one unreadable.
QString writtenItems()
{
    const QStringList files = recoveryFiles();
    if (files.isEmpty())
        return QStringLiteral("-");
    if (files.size() > 1)
        return QStringLiteral("%1 files").arg(files.size());
    const RecoveryFile::Read read = RecoveryFile::read(files.first());
    return read.found == RecoveryFile::Found::Recovered
               ? read.contents.snapshot.pending.texts().join(QLatin1Char(','))
               : QStringLiteral("?");
}

struct Ending
{
    QString name;
    std::function<void(ScheduleList &)> step;
};

} // namespace

Q_DECLARE_METATYPE(Ending)

class TestRecoveryWriter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_state;
    FakeClock m_clock;

private slots:
    void init()
    {
        QVERIFY(m_state.isValid());
        SaveJournal::setFolderForTests(m_state.filePath(QStringLiteral("zumok")));
        QDir(SaveJournal::folder()).removeRecursively();
    }

    // Nothing is written for a list as it was opened; a change is written once the delay has
    // passed, together with whatever else changed meanwhile.
    void writesAChangeAfterTheDelay()
    {
        ScheduleList schedule(m_clock);
        RecoveryWriter writer(schedule, programFolder, nullptr, delay);
        schedule.load(QStringLiteral("a"), ItemBlock::fromTexts(QStringList{"b"}), {});
        QTest::qWait(int(delay.count()) * 2);
        QCOMPARE(writtenItems(), QStringLiteral("-"));

        schedule.addAtEnd(QStringLiteral("c"));
        QTest::qWait(int(delay.count()) / 3);
        schedule.addAtEnd(QStringLiteral("d"));
        QCOMPARE(writtenItems(), QStringLiteral("-"));
        QTRY_COMPARE_WITH_TIMEOUT(writtenItems(), QStringLiteral("b,c,d"), 5000);
    }

    // Changes that never pause for the delay are still written every delay, not put off until
    // the user stops.
    void steadyChangesAreWrittenAsTheyGo()
    {
        ScheduleList schedule(m_clock);
        RecoveryWriter writer(schedule, programFolder, nullptr, delay);
        QElapsedTimer timer;
        timer.start();
        int added = 0;
        while (writtenItems() == QStringLiteral("-") && timer.elapsed() < 6 * delay.count()) {
            schedule.addAtEnd(QString::number(added++));
            QTest::qWait(int(delay.count()) / 6);
        }
        QVERIFY2(timer.elapsed() < 3 * delay.count(), "nothing was written while changes went on");
        QTRY_COMPARE_WITH_TIMEOUT(writtenItems(), schedule.pending()->texts().join(','), 5000);
    }

    // Once nothing is unsaved the file goes, and it comes back with the next change.
    void fileGoesWhenNothingIsUnsaved_data()
    {
        addRows<Ending>({
            {"saved", [](ScheduleList &s) { s.markSaved(s.revision()); }},
            {"another list opened",
             [](ScheduleList &s) { s.load(QStringLiteral("x"), ItemBlock(), {}); }},
            {"new list", [](ScheduleList &s) { s.emptyAsNewList(); }},
            // Unsaved, but nothing the user could lose.
            {"every item cleared, no memo", [](ScheduleList &s) { s.clearAll(); }},
        });
    }
    void fileGoesWhenNothingIsUnsaved()
    {
        QFETCH(Ending, row);
        ScheduleList schedule(m_clock);
        RecoveryWriter writer(schedule, programFolder, nullptr, delay);
        schedule.addAtEnd(QStringLiteral("a"));
        QTRY_COMPARE_WITH_TIMEOUT(writtenItems(), QStringLiteral("a"), 5000);
        row.step(schedule);
        QTRY_COMPARE(writtenItems(), QStringLiteral("-"));

        schedule.addAtEnd(QStringLiteral("b"));
        QTRY_VERIFY_WITH_TIMEOUT(writtenItems().endsWith(QStringLiteral("b")), 5000);
    }

    // A save that comes while the file is being written still takes it away.
    void saveDuringAWriteRemovesTheFile()
    {
        ScheduleList schedule(m_clock);
        RecoveryWriter writer(schedule, programFolder, nullptr, 0ms);
        QStringList many;
        for (int i = 0; i < 300000; ++i)
            many.append(QStringLiteral("item %1").arg(i));
        schedule.load({}, ItemBlock::fromTexts(many), {});
        schedule.addAtEnd(QStringLiteral("last"));
        // The write starts at the next turn of the event loop and takes a while.
        QTest::qWait(1);
        schedule.markSaved(schedule.revision());
        QTest::qWait(int(delay.count()) * 3);
        QCOMPARE(writtenItems(), QStringLiteral("-"));
    }

    // At the end the file is gone, or, when asked to keep it, holds the list as it is at that
    // moment, changes of the last instant included, with no lock: the next start offers it.
    void finishRemovesOrKeeps_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("left");
        QTest::newRow("closed by the user") << false << false << "-";
        QTest::newRow("ended by the session") << true << false << "a,b";
        QTest::newRow("ended by the session, saved") << true << true << "-";
    }
    void finishRemovesOrKeeps()
    {
        QFETCH(bool, keep);
        QFETCH(bool, saved);
        QFETCH(QString, left);
        ScheduleList schedule(m_clock);
        RecoveryWriter writer(schedule, programFolder, nullptr, delay);
        schedule.addAtEnd(QStringLiteral("a"));
        QTRY_COMPARE_WITH_TIMEOUT(writtenItems(), QStringLiteral("a"), 5000);
        schedule.addAtEnd(QStringLiteral("b"));
        if (saved)
            schedule.markSaved(schedule.revision());
        writer.finish(keep);
        QCOMPARE(writtenItems(), left);
        QCOMPARE(RecoverySlot::leftBehind().size(), std::size_t(left == "-" ? 0 : 1));
        // Nothing more is written after the end.
        schedule.addAtEnd(QStringLiteral("c"));
        QTest::qWait(int(delay.count()) * 2);
        QCOMPARE(writtenItems(), left);
    }

    // The file says which program folder the list's bare name is in, and what the list's file
    // held when the list last read or wrote it.
    void fileNamesTheFolderAndTheListFile()
    {
        ScheduleList schedule(m_clock);
        RecoveryWriter writer(schedule, programFolder, nullptr, delay);
        FileFingerprint known;
        known.stamp = {12, 34, 56, 78, 90};
        known.hash = 0x1234567890abcdefULL;
        writer.setFingerprintSource([known] { return known; });
        schedule.addAtEnd(QStringLiteral("a"));
        QTRY_COMPARE_WITH_TIMEOUT(writtenItems(), QStringLiteral("a"), 5000);
        const RecoveryFile::Read read = RecoveryFile::read(recoveryFiles().first());
        QCOMPARE(read.contents.programFolder, programFolder);
        QVERIFY(read.contents.fingerprint == known);
    }

    // A state folder that cannot be written is said once, however often the list changes.
    void unwritableFolderIsToldOnce()
    {
        QVERIFY(QDir().mkpath(QFileInfo(SaveJournal::folder()).absolutePath()));
        QFile inTheWay(SaveJournal::folder());
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        inTheWay.close();
        ScheduleList schedule(m_clock);
        RecoveryWriter writer(schedule, programFolder, nullptr, 0ms);
        QSignalSpy told(&writer, &RecoveryWriter::unavailable);
        schedule.addAtEnd(QStringLiteral("a"));
        QTRY_COMPARE(told.size(), 1);
        schedule.addAtEnd(QStringLiteral("b"));
        QTest::qWait(int(delay.count()));
        QCOMPARE(told.size(), 1);
        QVERIFY(!told.first().first().toString().isEmpty());
        QVERIFY(QFile::remove(SaveJournal::folder()));
    }

    // Two copies running at once write a file each.
    void twoWritersKeepTheirOwnFiles()
    {
        ScheduleList first(m_clock);
        ScheduleList second(m_clock);
        RecoveryWriter firstWriter(first, programFolder, nullptr, delay);
        RecoveryWriter secondWriter(second, programFolder, nullptr, delay);
        first.addAtEnd(QStringLiteral("first"));
        second.addAtEnd(QStringLiteral("second"));
        QTRY_COMPARE_WITH_TIMEOUT(recoveryFiles().size(), 2, 5000);
        QStringList items;
        for (const QString &path : recoveryFiles()) {
            QTRY_COMPARE_WITH_TIMEOUT(RecoveryFile::read(path).found,
                                      RecoveryFile::Found::Recovered, 5000);
            items.append(RecoveryFile::read(path).contents.snapshot.pending.texts());
        }
        items.sort();
        QCOMPARE(items, (QStringList{"first", "second"}));
        // Neither is offered while both run.
        QCOMPARE(RecoverySlot::leftBehind().size(), std::size_t(0));
    }
};

QTEST_GUILESS_MAIN(TestRecoveryWriter)
#include "tst_recoverywriter.moc"
