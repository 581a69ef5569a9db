#pragma once

#include "core/common/SlabPool.h"

#include <memory>
#include <type_traits>

// A standard allocator over a SlabPool that the container owns: copies of a container share
// its pool, and the pool moves with the container's memory, so that blocks always go back to
// the pool they came from.
template <typename T> class SlabAllocator
{
public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using propagate_on_container_copy_assignment = std::true_type;

    SlabAllocator() : m_pool(std::make_shared<SlabPool>()) {}
    // Copied, never moved: a container left empty by a move still allocates from its allocator.
    SlabAllocator(const SlabAllocator &) = default;
    SlabAllocator &operator=(const SlabAllocator &) = default;
    template <typename U> SlabAllocator(const SlabAllocator<U> &other) : m_pool(other.m_pool) {}

    T *allocate(std::size_t n) { return static_cast<T *>(m_pool->allocate(n * sizeof(T))); }
    void deallocate(T *block, std::size_t n) { m_pool->deallocate(block, n * sizeof(T)); }

    template <typename U> bool operator==(const SlabAllocator<U> &other) const
    {
        return m_pool == other.m_pool;
    }

private:
    template <typename U> friend class SlabAllocator;
    std::shared_ptr<SlabPool> m_pool;
};
