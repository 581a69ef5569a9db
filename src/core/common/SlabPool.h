#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Small blocks carved from large slabs, each size with its own list of blocks given back for
// reuse. A container of a million items asks for tens of thousands of equal small blocks (a
// deque's nodes); from slabs they cost a few dozen allocations, and they all go at once with the
// pool. Larger blocks come from the usual allocator.
class SlabPool
{
public:
    SlabPool() = default;
    SlabPool(const SlabPool &) = delete;
    SlabPool &operator=(const SlabPool &) = delete;

    void *allocate(std::size_t bytes);
    void deallocate(void *block, std::size_t bytes);

private:
    struct FreeBlock
    {
        FreeBlock *next;
    };
    struct SizeClass
    {
        std::size_t bytes;
        FreeBlock *free = nullptr;
    };

    SizeClass &sizeClass(std::size_t bytes);

    std::vector<std::unique_ptr<std::byte[]>> m_slabs;
    std::byte *m_cursor = nullptr;
    std::size_t m_left = 0;
    std::vector<SizeClass> m_sizes;
};
