#include "core/work/BackgroundWork.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <stdexcept>

class TestBackgroundWork : public QObject
{
    Q_OBJECT

private slots:
    void resultIsToldOnTheOwnersThread();
    void failureIsReported_data();
    void failureIsReported();
    void destroyingWaitsAndTellsNothing();
    void waitCollectsAndOnlyTheLatestRunIsTold();
    void goneReceiverHearsNothing();
};

void TestBackgroundWork::resultIsToldOnTheOwnersThread()
{
    BackgroundWork<int> work;
    QThread *workThread = nullptr;
    QThread *toldOn = nullptr;
    std::optional<int> told;
    QVERIFY(work.start(
        [&workThread] {
            workThread = QThread::currentThread();
            return 42;
        },
        this,
        [&](WorkResult<int> result) {
            toldOn = QThread::currentThread();
            QVERIFY(result.ok());
            told = result.value();
        }));
    // One at a time: a second work is refused while the first is under way.
    QVERIFY(!work.start([] { return 1; }));
    QTRY_VERIFY(told);
    QCOMPARE(*told, 42);
    QCOMPARE(toldOn, QThread::currentThread());
    QVERIFY(workThread && workThread != QThread::currentThread());
    QVERIFY(!work.isBusy());
}

void TestBackgroundWork::failureIsReported_data()
{
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("reason");
    QTest::newRow("standard exception") << true << "no disk";
    QTest::newRow("anything else thrown") << false << "unknown exception";
}

void TestBackgroundWork::failureIsReported()
{
    QFETCH(bool, standard);
    const auto throwing = [standard]() -> QString {
        if (standard)
            throw std::runtime_error("no disk");
        throw 7;
    };
    // Told to the receiver...
    BackgroundWork<QString> told;
    std::optional<WorkResult<QString>> heard;
    QVERIFY(told.start(throwing, this, [&heard](WorkResult<QString> r) { heard = std::move(r); }));
    QTRY_VERIFY(heard);
    QVERIFY(!heard->ok());
    QTEST(heard->reason(), "reason");
    // ...and handed back by wait.
    BackgroundWork<QString> waited;
    QVERIFY(waited.start(throwing));
    const std::optional<WorkResult<QString>> collected = waited.wait();
    QVERIFY(collected && !collected->ok());
    QTEST(collected->reason(), "reason");
}

// The work uses what its owner holds; the owner going first waits for it, and its end is never
// told to a receiver that may be going too.
void TestBackgroundWork::destroyingWaitsAndTellsNothing()
{
    auto data = std::make_unique<std::atomic<int>>(0);
    QSemaphore started;
    int told = 0;
    {
        BackgroundWork<int> work;
        QVERIFY(work.start(
            [&] {
                started.release();
                QThread::msleep(100);
                return ++*data;
            },
            this, [&told](WorkResult<int>) { ++told; }));
        started.acquire();
    }
    QCOMPARE(data->load(), 1);
    data.reset();
    QTest::qWait(50);
    QCOMPARE(told, 0);
}

// A writer that waits for its work (at the end, or to start another) has what it wrote at once;
// the earlier run's end, queued meanwhile, must not be taken for the later one's.
void TestBackgroundWork::waitCollectsAndOnlyTheLatestRunIsTold()
{
    BackgroundWork<int> work(BackgroundWork<int>::Priority::Low);
    QList<int> told;
    const auto tell = [&told](WorkResult<int> r) { told.append(r.value()); };
    QVERIFY(!work.wait());
    QVERIFY(work.start([] { return 1; }, this, tell));
    // Collected with no event handled meanwhile: its end is still to be heard of.
    const std::optional<WorkResult<int>> first = work.wait();
    QVERIFY(first && first->ok());
    QCOMPARE(first->value(), 1);
    QSemaphore letGo;
    QVERIFY(work.start(
        [&letGo] {
            letGo.acquire();
            return 2;
        },
        this, tell));
    QVERIFY(work.isBusy() && !work.hasEnded());
    // The first run's end, if queued at all, is heard now, while the second is under way.
    QCoreApplication::processEvents();
    QCOMPARE(told, QList<int>());
    letGo.release();
    QTRY_COMPARE(told, QList<int>{2});
    QTest::qWait(20);
    QCOMPARE(told, QList<int>{2});
}

void TestBackgroundWork::goneReceiverHearsNothing()
{
    BackgroundWork<int> work;
    auto receiver = std::make_unique<QObject>();
    int told = 0;
    QSemaphore letGo;
    QVERIFY(work.start(
        [&letGo] {
            letGo.acquire();
            return 1;
        },
        receiver.get(), [&told](WorkResult<int>) { ++told; }));
    receiver.reset();
    letGo.release();
    QTRY_VERIFY(work.hasEnded());
    QTest::qWait(20);
    QCOMPARE(told, 0);
    // The result is still there for the owner to collect.
    const std::optional<WorkResult<int>> collected = work.wait();
    QVERIFY(collected && collected->ok());
}

QTEST_GUILESS_MAIN(TestBackgroundWork)
#include "tst_backgroundwork.moc"
