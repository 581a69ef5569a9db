#pragma once

#include "core/storage/LargePageSlots.h"

#include <cstddef>
#include <new>

// Where the row chunks of a list keep their records: chunk-sized arrays come from large-page
// slots, the rest (a short copy, a chunk not yet grown) from the heap as usual.
template <typename T> struct RowAllocator
{
    using value_type = T;

    RowAllocator() = default;
    template <typename U> RowAllocator(const RowAllocator<U> &) noexcept {}

    static bool inSlot(std::size_t bytes)
    {
        return bytes >= LargePageSlots::smallestRequest && bytes <= LargePageSlots::largestSlot;
    }

    T *allocate(std::size_t n)
    {
        const std::size_t bytes = n * sizeof(T);
        if (inSlot(bytes))
            return static_cast<T *>(LargePageSlots::take(bytes));
        return static_cast<T *>(::operator new(bytes));
    }
    void deallocate(T *memory, std::size_t n) noexcept
    {
        const std::size_t bytes = n * sizeof(T);
        if (inSlot(bytes))
            LargePageSlots::give(memory, bytes);
        else
            ::operator delete(memory);
    }

    template <typename U> bool operator==(const RowAllocator<U> &) const noexcept { return true; }
};
