#include "core/common/CharBlock.h"
#include "core/common/SlabAllocator.h"
#include "core/common/SlabPool.h"

#include <QTest>

#include <cstring>
#include <deque>
#include <map>
#include <vector>

// The memory that long lists live in: blocks handed out and taken back must never overlap, and
// what a block holds must survive everything done to its neighbours.
class TestMemoryBlocks : public QObject
{
    Q_OBJECT

private slots:
    void slabBlocksNeverOverlap();
    void containersShareAndMoveTheirPool();
    void charBlockShrinksInPlace();
};

void TestMemoryBlocks::slabBlocksNeverOverlap()
{
    SlabPool pool;
    // Block address -> (size, fill byte). Sizes of a deque's nodes and maps, and one too large.
    std::map<std::byte *, std::pair<std::size_t, unsigned char>> live;
    const std::size_t sizes[] = {512, 64, 24, 4096};
    unsigned char fill = 0;
    const auto allocate = [&](std::size_t bytes) {
        auto *block = static_cast<std::byte *>(pool.allocate(bytes));
        std::memset(block, ++fill, bytes);
        live[block] = {bytes, fill};
    };
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3000; ++i)
            allocate(sizes[i % 4]);
        // Every other block goes back, to be handed out again in the next round.
        bool drop = false;
        for (auto it = live.begin(); it != live.end();) {
            drop = !drop;
            if (drop) {
                pool.deallocate(it->first, it->second.first);
                it = live.erase(it);
            } else {
                ++it;
            }
        }
    }
    std::byte *previousEnd = nullptr;
    for (const auto &[block, sizeAndFill] : live) {
        QVERIFY(block >= previousEnd);
        previousEnd = block + sizeAndFill.first;
        for (std::size_t k = 0; k < sizeAndFill.first; ++k)
            QCOMPARE(static_cast<unsigned char>(block[k]), sizeAndFill.second);
    }
    for (const auto &[block, sizeAndFill] : live)
        pool.deallocate(block, sizeAndFill.first);
}

void TestMemoryBlocks::containersShareAndMoveTheirPool()
{
    using Rows = std::deque<int, SlabAllocator<int>>;
    Rows rows;
    for (int i = 0; i < 100000; ++i)
        rows.push_back(i);
    Rows copy = rows;
    Rows moved = std::move(rows);
    // A container left empty by a move still works, with a pool of its own.
    rows.push_back(-1);
    rows = Rows();
    for (int i = 0; i < 50000; ++i)
        moved.pop_front();
    moved.insert(moved.begin() + 1000, -2);
    QCOMPARE(moved.size(), std::size_t(50001));
    QCOMPARE(moved.front(), 50000);
    QCOMPARE(moved[1000], -2);
    QCOMPARE(copy.size(), std::size_t(100000));
    QCOMPARE(copy.back(), 99999);
}

void TestMemoryBlocks::charBlockShrinksInPlace()
{
    CharBlock block(3 * 1024 * 1024);
    char16_t *const data = block.data();
    for (qsizetype i = 0; i < block.capacity(); ++i)
        data[i] = char16_t(i);
    block.shrink(5000);
    QCOMPARE(block.data(), data);
    QCOMPARE(block.capacity(), qsizetype(5000));
    for (qsizetype i = 0; i < 5000; ++i)
        QCOMPARE(data[i], char16_t(i));
    CharBlock taken = std::move(block);
    QCOMPARE(taken.data(), data);
    QCOMPARE(block.data(), nullptr);
    taken.shrink(0);
    QCOMPARE(taken.capacity(), qsizetype(0));
}

QTEST_GUILESS_MAIN(TestMemoryBlocks)
#include "tst_memoryblocks.moc"
