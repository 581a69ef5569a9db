#include "core/storage/ItemSpans.h"
#include "core/storage/LargePageSlots.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// Each row carries its own number, so that a row found in the wrong place shows; every third
// one begins with a digit.
ItemSpan row(quint32 number)
{
    return {number % 3 == 0 ? u"7時" : u"x", 1, number, {}};
}

bool sameRows(const ItemSpans &rows, const std::vector<quint32> &want)
{
    if (rows.size() != want.size())
        return false;
    std::size_t i = 0;
    for (const ItemSpan &span : rows) {
        if (span.elapsed != want[i++])
            return false;
    }
    for (std::size_t k = 0; k < want.size(); ++k) {
        if (rows[k].elapsed != want[k])
            return false;
    }
    // Backwards as well: finding a row must not depend on the one found before.
    for (std::size_t k = want.size(); k-- > 0;) {
        if (rows[k].elapsed != want[k])
            return false;
    }
    // The rows that begin with a digit, as the chunks count them, are those a full pass finds.
    std::vector<std::size_t> digitLed;
    rows.forEachDigitLed([&](std::size_t at, const ItemSpan &span) {
        if (span.elapsed == want[at])
            digitLed.push_back(at);
    });
    std::vector<std::size_t> wantDigitLed;
    for (std::size_t k = 0; k < want.size(); ++k) {
        if (want[k] % 3 == 0)
            wantDigitLed.push_back(k);
    }
    // Counted too high, a chunk would be read for nothing; too low, its rows would be missed.
    return digitLed == wantDigitLed && rows.digitLedCount() == wantDigitLed.size();
}

} // namespace

// The rows of a list in chunks: whatever is inserted, removed or rewritten where, the rows read
// in order, by number in any order, through a copy, and those that begin with a digit, are those
// of a plain vector given the same steps.
class TestItemSpans : public QObject
{
    Q_OBJECT

private slots:
    void behavesAsAVector_data();
    void behavesAsAVector();
    void appendJoinsTwoLists();
    void erasingManyRowsAtOnce();
    void longListGivesItsMemoryBack();
};

void TestItemSpans::behavesAsAVector_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("eraseShare"); // of 100 steps
    QTest::newRow("growing from nothing") << 0 << 30000 << 30;
    QTest::newRow("shrinking to nothing and again") << 20000 << 60000 << 60;
    QTest::newRow("a long list, edited in place") << 100000 << 20000 << 50;
}

void TestItemSpans::behavesAsAVector()
{
    QFETCH(int, start);
    QFETCH(int, steps);
    QFETCH(int, eraseShare);
    QRandomGenerator random(quint32(start + steps));
    ItemSpans rows;
    std::vector<quint32> want;
    quint32 next = 0;
    for (int i = 0; i < start; ++i) {
        rows.push_back(row(next));
        want.push_back(next++);
    }
    for (int step = 0; step < steps; ++step) {
        // Now and then a row is rewritten in place, which may change whether it begins with a
        // digit.
        if (!want.empty() && random.bounded(10) == 0) {
            const std::size_t at = random.bounded(quint32(want.size()));
            rows.replace(at, row(next));
            want[at] = next++;
            continue;
        }
        const bool erase = !want.empty() && int(random.bounded(100)) < eraseShare;
        // Ends and chunk edges are where a fault would sit; the middle is where time goes.
        const quint32 pick = random.bounded(4);
        const std::size_t count = want.size() + (erase ? 0 : 1);
        std::size_t at = pick == 0   ? 0
                         : pick == 1 ? count - 1
                         : pick == 2 ? std::min(count - 1, std::size_t(ItemSpans::chunkSize))
                                     : random.bounded(quint32(count));
        if (erase) {
            rows.erase(at);
            want.erase(want.begin() + std::ptrdiff_t(at));
        } else {
            rows.insert(at, row(next));
            want.insert(want.begin() + std::ptrdiff_t(at), next++);
        }
        if (step % 5000 == 0)
            QVERIFY(sameRows(rows, want));
    }
    QVERIFY(sameRows(rows, want));
    const ItemSpans copy(rows.begin(), rows.end());
    rows.clear();
    QVERIFY(rows.empty());
    QVERIFY(rows.begin() == rows.end());
    QVERIFY(sameRows(copy, want));
}

void TestItemSpans::appendJoinsTwoLists()
{
    ItemSpans first;
    ItemSpans second;
    std::vector<quint32> want;
    for (quint32 i = 0; i < 10000; ++i) {
        (i < 5000 ? first : second).push_back(row(i));
        want.push_back(i);
    }
    first.append(std::move(second));
    QVERIFY(second.empty());
    QVERIFY(sameRows(first, want));
    // Rows go in and out across the join as anywhere else.
    first.insert(5000, row(77777));
    want.insert(want.begin() + 5000, 77777);
    first.erase(4999);
    want.erase(want.begin() + 4999);
    QVERIFY(sameRows(first, want));
}

void TestItemSpans::erasingManyRowsAtOnce()
{
    auto *random = QRandomGenerator::global();
    for (int round = 0; round < 40; ++round) {
        const int count = int(random->bounded(1, 30000));
        ItemSpans rows;
        std::vector<quint32> want;
        for (int i = 0; i < count; ++i) {
            rows.push_back(row(quint32(i)));
            want.push_back(quint32(i));
        }
        // From a few scattered rows to nearly all of them, runs and whole chunks included.
        const int share = int(random->bounded(1, 101));
        std::vector<std::size_t> gone;
        for (int i = 0; i < count; ++i) {
            if (int(random->bounded(100)) < share)
                gone.push_back(std::size_t(i));
        }
        rows.eraseRows(gone);
        for (auto at = gone.crbegin(); at != gone.crend(); ++at)
            want.erase(want.begin() + std::ptrdiff_t(*at));
        QVERIFY2(sameRows(rows, want), qPrintable(QStringLiteral("round %1").arg(round)));
        // The rows stay usable: inserting at the far end and in the middle.
        rows.insert(rows.size(), row(90000));
        want.push_back(90000);
        rows.insert(rows.size() / 2, row(90001));
        want.insert(want.begin() + std::ptrdiff_t(want.size() / 2), 90001);
        QVERIFY(sameRows(rows, want));
    }
}

void TestItemSpans::longListGivesItsMemoryBack()
{
    const std::size_t before = LargePageSlots::regionCount();
    {
        ItemSpans rows;
        for (quint32 i = 0; i < 1000000; ++i)
            rows.push_back(row(i));
        ItemSpans copy = rows;
        QVERIFY(LargePageSlots::regionCount() > before + 4);
    }
    // One empty region of each slot size may stay for the next list.
    QVERIFY(LargePageSlots::regionCount() <= std::max<std::size_t>(before, 2));
}

QTEST_APPLESS_MAIN(TestItemSpans)
#include "tst_itemspans.moc"
