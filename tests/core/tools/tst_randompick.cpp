/*
 * Tests RandomPick with a RandomSource that replays fixed numbers, so each draw lands on a known
 * candidate. candidateNumber maps a number to a 1-based candidate among the pending items plus the
 * active item, and the last candidate is the active item. pick reports NothingToPick or OnlyOne
 * when there are fewer than two candidates. Otherwise, if there is no active item, it first
 * promotes the first pending item and then draws. A last test uses the system source to check the
 * spread and that picking leaves the schedule as it was.
 */
#include "FakeClock.h"
#include "core/schedule/ScheduleList.h"
#include "core/tools/RandomPick.h"
#include "core/tools/RandomSource.h"
#include "core/tools/SystemRandomSource.h"

#include <QTest>

namespace {
// Hands out the given numbers in order.
class SequenceSource : public RandomSource
{
public:
    explicit SequenceSource(QList<double> values) : m_values(std::move(values)) {}
    // Each pick row supplies one number, so these rows rely on pick drawing at most once.
    double next() override { return m_values.at(m_next++); }

private:
    QList<double> m_values;
    qsizetype m_next = 0;
};

// Pending rows carry 100, 200, ... as elapsed values so that a promotion shows.
void fill(ScheduleList &schedule, const QString &active, const QStringList &pending)
{
    schedule.load({QString(), pending, {}});
    schedule.setActive(active);
    for (int i = 0; i < schedule.pendingCount(); ++i)
        schedule.pending()->setElapsed(i, QString::number(100 * (i + 1)));
}
} // namespace

Q_DECLARE_METATYPE(RandomPick::Outcome)

class TestRandomPick : public QObject
{
    Q_OBJECT

private slots:
    void candidateNumber_data()
    {
        QTest::addColumn<int>("pendingCount");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("k");
        // The rows follow k = floor(r × (n + 1)) + 1 for n pending items: 0.4999 × 2 = 0.9998
        // gives 1, and 0.5 × 2 = 1 gives 2.
        QTest::newRow("two candidates, low half") << 1 << 0.4999 << 1;
        QTest::newRow("two candidates, high half") << 1 << 0.5 << 2;
        QTest::newRow("zero is the first") << 3 << 0.0 << 1;
        QTest::newRow("just below a quarter") << 3 << 0.2499 << 1;
        QTest::newRow("a quarter") << 3 << 0.25 << 2;
        QTest::newRow("just below one is the active item") << 3 << 0.9999999 << 4;
        // Values outside [0, 1) are clamped to the range 1 to n + 1, so they still name an
        // existing candidate.
        QTest::newRow("a stray one still names a candidate") << 3 << 1.0 << 4;
        QTest::newRow("a stray negative still names a candidate") << 3 << -0.5 << 1;
    }
    void candidateNumber()
    {
        QFETCH(int, pendingCount);
        QFETCH(double, r);
        QTEST(RandomPick::candidateNumber(pendingCount, r), "k");
    }

    void pick_data()
    {
        QTest::addColumn<QString>("active");
        QTest::addColumn<QStringList>("pending");
        QTest::addColumn<double>("r");
        QTest::addColumn<RandomPick::Outcome>("outcome");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("activeAfter");
        QTest::addColumn<QStringList>("elapsedAfter");
        using O = RandomPick::Outcome;
        const QString none = QStringLiteral("選出する項目がありません。");
        const QString one = QStringLiteral("選出する項目が１つしかありません。");
        QTest::newRow("empty schedule")
            << "" << QStringList{} << 0.5 << O::NothingToPick << none << "" << QStringList{};
        QTest::newRow("active item alone")
            << "a" << QStringList{} << 0.5 << O::OnlyOne << one << "a" << QStringList{};
        QTest::newRow("active item of spaces alone")
            << "  " << QStringList{} << 0.5 << O::OnlyOne << one << "  " << QStringList{};
        // One pending item with no active item also counts as one candidate, and it is not
        // promoted: the active item stays empty and the 100 row remains.
        QTest::newRow("one pending item alone")
            << "" << QStringList{"x"} << 0.5 << O::OnlyOne << one << "" << QStringList{"100"};
        // Three candidates: 0.5 × 3 = 1.5 gives candidate 2, the second pending item y; 0.7 × 3 =
        // 2.1 gives candidate 3, the active item.
        QTest::newRow("pending item chosen")
            << "a" << QStringList{"x", "y"} << 0.5 << O::Picked << "y"
            << "a" << QStringList{"100", "200"};
        QTest::newRow("active item chosen")
            << "a" << QStringList{"x", "y"} << 0.7 << O::Picked << "a"
            << "a" << QStringList{"100", "200"};
        QTest::newRow("active item of spaces is a candidate")
            << "  " << QStringList{"x"} << 0.5 << O::Picked << "  "
            << "  " << QStringList{"100"};
        // x is promoted before the draw, which removes its 100 row. Of the three remaining
        // candidates, 0.9 × 3 = 2.7 gives 3, now x, and 0.0 gives 1, which is y.
        QTest::newRow("no active item: the first pending item becomes active first")
            << "" << QStringList{"x", "y", "z"} << 0.9 << O::Picked << "x"
            << "x" << QStringList{"200", "300"};
        QTest::newRow("no active item, pending item chosen")
            << "" << QStringList{"x", "y", "z"} << 0.0 << O::Picked << "y"
            << "x" << QStringList{"200", "300"};
    }
    void pick()
    {
        QFETCH(QString, active);
        QFETCH(QStringList, pending);
        QFETCH(double, r);
        FakeClock clock;
        ScheduleList schedule(clock);
        fill(schedule, active, pending);
        SequenceSource random({r});
        const RandomPick::Result result = RandomPick::pick(schedule, random);
        QTEST(result.outcome, "outcome");
        QTEST(result.text, "text");
        QTEST(schedule.active(), "activeAfter");
        QTEST(schedule.pending()->elapsedValues(), "elapsedAfter");
    }

    // Every candidate, the active item included, comes up about equally often.
    void everyCandidateComesUp()
    {
        FakeClock clock;
        ScheduleList schedule(clock);
        fill(schedule, QStringLiteral("a"), {"x", "y", "z"});
        SystemRandomSource random;
        QHash<QString, int> seen;
        const int picks = 4000;
        for (int i = 0; i < picks; ++i)
            ++seen[RandomPick::pick(schedule, random).text];
        QCOMPARE(seen.size(), 4);
        // 1000 expected each; the standard deviation is about 27.
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            QVERIFY2(it.value() > 850 && it.value() < 1150, qPrintable(it.key()));
        // An active item is present, so no promotion happens and 4000 picks leave the schedule as
        // loaded.
        QCOMPARE(schedule.active(), QStringLiteral("a"));
        QCOMPARE(schedule.pending()->texts(), QStringList({"x", "y", "z"}));
    }
};

QTEST_GUILESS_MAIN(TestRandomPick)
#include "tst_randompick.moc"
