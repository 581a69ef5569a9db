/*
 * Serves small blocks from 256 KiB slabs through per-size free lists, and sends blocks over 1024
 * bytes to the global operator new.
 */
#include "core/common/SlabPool.h"

#include <new>

namespace {
constexpr std::size_t largestPooled = 1024;
constexpr std::size_t slabBytes = 256 * 1024;
constexpr std::size_t alignment = alignof(std::max_align_t);

std::size_t rounded(std::size_t bytes)
{
    return (bytes + alignment - 1) / alignment * alignment;
}
} // namespace

SlabPool::SizeClass &SlabPool::sizeClass(std::size_t bytes)
{
    for (SizeClass &size : m_sizes) {
        if (size.bytes == bytes)
            return size;
    }
    m_sizes.push_back({bytes});
    return m_sizes.back();
}

void *SlabPool::allocate(std::size_t bytes)
{
    if (bytes > largestPooled)
        return ::operator new(bytes);
    // Sizes round up to the maximal alignment; where that is 16, a request of 20 bytes falls into
    // the 32-byte class.
    bytes = rounded(bytes);
    SizeClass &size = sizeClass(bytes);
    if (FreeBlock *block = size.free) {
        size.free = block->next;
        return block;
    }
    // A block that no longer fits starts a fresh slab, and the old slab's remaining bytes are left
    // unused.
    if (m_left < bytes) {
        m_slabs.push_back(std::make_unique_for_overwrite<std::byte[]>(slabBytes));
        m_cursor = m_slabs.back().get();
        m_left = slabBytes;
    }
    void *block = m_cursor;
    m_cursor += bytes;
    m_left -= bytes;
    return block;
}

void SlabPool::deallocate(void *block, std::size_t bytes)
{
    if (bytes > largestPooled) {
        ::operator delete(block);
        return;
    }
    SizeClass &size = sizeClass(rounded(bytes));
    // The freed block itself holds the list link, so the size given here must round to the same
    // class as at allocation.
    size.free = new (block) FreeBlock{size.free};
}
