/*
 * Checks CharBlock's shrink and move. Shrinking a block of 3·1024·1024 char16_t to 5000 keeps the
 * same data pointer and the first 5000 values. Moving hands the buffer to the new block and leaves
 * the old one null, and shrinking to 0 is allowed.
 */
#include "core/storage/CharBlock.h"

#include <QTest>

#include <cstring>

// The memory that long lists' texts live in.
class TestMemoryBlocks : public QObject
{
    Q_OBJECT

private slots:
    void charBlockShrinksInPlace();
};

void TestMemoryBlocks::charBlockShrinksInPlace()
{
    CharBlock block(3 * 1024 * 1024);
    char16_t *const data = block.data();
    // Each element holds its own index cut to 16 bits, so any element lost or shifted by the
    // shrink would show.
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
