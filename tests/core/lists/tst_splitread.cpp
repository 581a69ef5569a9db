#include "TestFiles.h"
#include "core/lists/FileFingerprint.h"
#include "core/lists/ListFile.h"
#include "core/lists/ListPreload.h"
#include "core/lists/TextFile.h"
#include "core/lists/TextFileCodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

// Lines enough to pass the size from which a file is read in two parts.
QByteArray lines(const QByteArray &line, qint64 atLeast = TextFile::splitReadMinimum)
{
    return line.repeated(atLeast / line.size() + 1);
}

// Made when first asked for, not as the program starts: the process that reads ahead before the
// application exists must touch nothing of Qt before it does.
QByteArray kanjiLineBytes()
{
    return cp932(QStringLiteral("会議資料の準備　第十件（担当 営業部）\r\n"));
}
QByteArray memoBytes()
{
    return cp932(QStringLiteral("\r\n/memo\r\n\r\nメモの一行目\r\n二行目\r\n"));
}

} // namespace

// A long list file is read in two halves at once, each on its own thread; what comes out must be
// what reading it in one piece gives, or the file must be read in one piece after all.
class TestSplitRead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void readsAsInOnePiece_data();
    void readsAsInOnePiece();
    void fingerprintKnowsBothHalves();
    void readAheadIsTakenOnlyForItsFile();
    void longReadAheadWaitsUntilLetOn();
    void firstLines_data();
    void firstLines();
    void readAheadBeforeTheApplicationLeavesItTheMainThread();

private:
    QTemporaryDir m_dir;
};

void TestSplitRead::readsAsInOnePiece_data()
{
    const QByteArray kanjiLine = kanjiLineBytes();
    const QByteArray memo = memoBytes();
    QTest::addColumn<QByteArray>("bytes");
    // Whether the halves could be joined; otherwise the file was read in one piece.
    QTest::addColumn<bool>("inTwo");

    const QByteArray half = lines(kanjiLine, TextFile::splitReadMinimum / 2);
    QTest::newRow("CR LF, memo at the end") << lines(kanjiLine) + memo << true;
    QTest::newRow("LF alone") << lines(cp932(QStringLiteral("予定\tの確認 12\n"))) << true;
    QTest::newRow("CR alone: no line end to split at")
        << lines(cp932(QStringLiteral("予定\r"))) << true;
    QTest::newRow("one line across the middle")
        << half + QByteArray(TextFile::splitReadMinimum, 'x') + "\r\n" + half << true;
    QTest::newRow("first half blank: the active item comes from the second")
        << QByteArray("\r\n   \r\n\t\r\n").repeated(TextFile::splitReadMinimum / 8) + half << true;
    QTest::newRow("memo begins in the first half")
        << half + memo + lines(cp932(QStringLiteral("メモの続き\r\n"))) << false;
    QTest::newRow("memo markers in both halves") << half + memo + half + memo + half << false;
    QTest::newRow("items of spaces and the marker with a space")
        << lines(cp932(QStringLiteral("　\r\n  予定  \r\n/memo \r\n"))) << true;
    QTest::newRow("lead bytes before line ends")
        << lines(QByteArray("\x88\n\x88\r\n\x88\x9F\r\n")) << true;
    QTest::newRow("UTF-8 is read as UTF-8")
        << lines(QByteArray("\xE4\xBA\x88\xE5\xAE\x9A\r\n")) << false;
    QTest::newRow("UTF-8 after a byte order mark")
        << "\xEF\xBB\xBF" + lines(QByteArray("caf\xC3\xA9\r\n")) << false;
}

void TestSplitRead::readsAsInOnePiece()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, inTwo);

    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".txt");
    QVERIFY(putBytes(path, bytes));
    const ListFileData whole = ListFile::parse(TextFileCodec::decodeLines(bytes));

    const ListFile::LoadResult read = ListFile::load(path);
    QVERIFY(read.opened);
    QVERIFY(read.complete);
    QCOMPARE(read.active, whole.active);
    QCOMPARE(read.pending.texts(), whole.pending);
    QCOMPARE(read.memo, whole.memo);
    QVERIFY(read.fingerprint);
    QCOMPARE(read.fingerprint->hashSplit > 0, inTwo);
    QCOMPARE(read.fingerprint->compareWith(path).change, FileFingerprint::Change::None);
}

void TestSplitRead::fingerprintKnowsBothHalves()
{
    const QByteArray kanjiLine = kanjiLineBytes();
    const QByteArray memo = memoBytes();
    const QString path = m_dir.filePath("halves.txt");
    const QByteArray bytes = lines(kanjiLine) + memo;
    for (const qsizetype at : {qsizetype(10), bytes.size() - 10}) {
        QVERIFY(putBytes(path, bytes));
        const ListFile::LoadResult read = ListFile::load(path);
        QVERIFY(read.fingerprint && read.fingerprint->hashSplit > 0);
        QCOMPARE(*read.fingerprint, *FileFingerprint::take(path, read.fingerprint->hashSplit));

        // The same length, one letter other, where only one of the halves sees it.
        QByteArray changed = bytes;
        changed[at] = changed[at] == 'x' ? 'y' : 'x';
        QThread::msleep(20);
        QVERIFY(putBytes(path, changed));
        QCOMPARE(read.fingerprint->compareWith(path).change, FileFingerprint::Change::Rewritten);
    }
}

void TestSplitRead::readAheadIsTakenOnlyForItsFile()
{
    const QByteArray kanjiLine = kanjiLineBytes();
    const QByteArray memo = memoBytes();
    const QString path = m_dir.filePath("ahead.txt");
    QVERIFY(putBytes(path, lines(kanjiLine) + memo));

    ListPreload other(path);
    QVERIFY(!other.take(m_dir.filePath("another.txt")));
    // Once let go, it is gone for its own file too.
    QVERIFY(!other.take(path));

    ListPreload ahead(path);
    const std::optional<ListFile::LoadResult> read = ahead.take(path);
    QVERIFY(read);
    const ListFile::LoadResult again = ListFile::load(path);
    QCOMPARE(read->active, again.active);
    QCOMPARE(read->pending.texts(), again.pending.texts());
    QCOMPARE(read->memo, again.memo);
    QCOMPARE(read->fingerprint, again.fingerprint);
    QVERIFY(!ahead.take(path));
}

// A long list is read once the window shows its first lines (readOn), not while it is built; one
// nobody takes is not read at all. A short one is read at once.
void TestSplitRead::longReadAheadWaitsUntilLetOn()
{
    const QString path = m_dir.filePath("long.txt");
    QVERIFY(putBytes(path, lines(kanjiLineBytes(), ListPreload::longList)));
    std::atomic<int> reads = 0;
    const ListPreload::Reader counted = [&reads](const QString &file) {
        ++reads;
        return ListFile::load(file);
    };

    {
        const ListPreload dropped(path, counted);
        QVERIFY(dropped.isReadingLong(path));
    }
    QCOMPARE(reads.load(), 0);

    ListPreload ahead(path, counted);
    std::atomic<int> ends = 0;
    ahead.whenDone([&ends] { ++ends; });
    QThread::msleep(20);
    QCOMPARE(reads.load(), 0);
    QVERIFY(!ahead.isReadingLong(m_dir.filePath("other.txt")));
    ahead.readOn();
    QTRY_COMPARE(ends.load(), 1);
    QVERIFY(!ahead.isReadingLong(path));
    const std::optional<ListFile::LoadResult> read = ahead.take(path);
    QVERIFY(read && read->complete);
    QCOMPARE(qint64(read->pending.spans.size()), ListPreload::longList / kanjiLineBytes().size());
    bool endedAlready = false;
    ahead.whenDone([&endedAlready] { endedAlready = true; });
    QVERIFY(endedAlready);

    // Taken without being let on: read then.
    ListPreload taken(path, counted);
    QVERIFY(taken.take(path));
    QCOMPARE(reads.load(), 2);

    const QString shortPath = m_dir.filePath("short.txt");
    QVERIFY(putBytes(shortPath, kanjiLineBytes()));
    ListPreload shortList(shortPath, counted);
    QVERIFY(!shortList.isReadingLong(shortPath));
    QTRY_COMPARE(reads.load(), 3);
    QVERIFY(shortList.take(shortPath));
}

// What the window shows of a long list while the rest is read: the whole lines within the first
// bytes, the first of them active, and no memo.
void TestSplitRead::firstLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("firstBytes");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("pending");
    const QByteArray plain = "first\r\nsecond\r\nthird\r\n";
    QTest::newRow("a line cut short is left out") << plain << 12 << "first" << QStringList{};
    QTest::newRow("cut at a line end") << plain << 15 << "first" << QStringList{"second"};
    QTest::newRow("file shorter, memo left out")
        << QByteArray("first\r\nsecond\r\n\r\n/memo\r\nnote\r\n") << 4096 << "first"
        << QStringList{"second"};
    QTest::newRow("no line end within") << plain << 4 << "" << QStringList{};
    // Cut inside the second character of the second line.
    QTest::newRow("kanji cut inside a character")
        << cp932(QStringLiteral("会議\r\n資料\r\n")) << 9 << "会議" << QStringList{};
}

void TestSplitRead::firstLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, firstBytes);
    const QString path = m_dir.filePath("first-lines.txt");
    QVERIFY(putBytes(path, bytes));
    const ListFile::LoadResult head = ListFile::loadHead(path, firstBytes);
    QVERIFY(head.opened);
    QVERIFY(!head.complete);
    QTEST(head.active, "active");
    QTEST(head.pending.texts(), "pending");
    QCOMPARE(head.memo, QString());
    QVERIFY(!ListFile::loadHead(m_dir.filePath("missing.txt"), firstBytes).opened);
}

// The program begins reading before Qt's application exists. Qt takes the first thread that
// touches it for its main thread; were that the reading thread, the application would be made on
// a thread not its main one, and windows and timers would misbehave.
void TestSplitRead::readAheadBeforeTheApplicationLeavesItTheMainThread()
{
    const QString path = m_dir.filePath("first.txt");
    QVERIFY(putBytes(path, cp932(QStringLiteral("予定\r\n"))));
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--read-ahead-first"), path});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.readAllStandardError(), QByteArray());
    QCOMPARE(child.exitCode(), 0);
}

namespace {
// In a process of its own: a read-ahead begins before anything else of Qt, and a thread opens a
// file meanwhile, as the reading thread may at any moment, and is still running as the
// application is made.
int readAheadFirst(int argc, char *argv[])
{
    const QString path = QString::fromLocal8Bit(argv[2]);
    ListPreload preload(path);
    std::atomic<bool> applicationMade = false;
    std::thread reader([&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        while (!applicationMade)
            QThread::msleep(1);
    });
    QThread::msleep(50);
    QCoreApplication app(argc, argv);
    applicationMade = true;
    reader.join();
    return preload.take(path) ? 0 : 1;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--read-ahead-first") == 0)
        return readAheadFirst(argc, argv);
    QCoreApplication app(argc, argv);
    TestSplitRead test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_splitread.moc"
