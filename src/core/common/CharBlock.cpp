/*
 * Holds a run of UTF-16 units in an anonymous private mapping rather than on the heap, so a shrink
 * can hand its tail pages back to the system and release unmaps everything at once. Sizes are
 * rounded up to whole pages, and blocks of 4 MiB or more are advised to use huge pages. Moves hand
 * the mapping over and leave the source empty, so the source's destructor unmaps nothing.
 */
#include "CharBlock.h"

#include <cstdint>
#include <new>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t largeBlockBytes = 4 << 20;

std::size_t pageSize()
{
    static const std::size_t size = std::size_t(sysconf(_SC_PAGESIZE));
    return size;
}

std::size_t wholePages(std::size_t bytes)
{
    const std::size_t page = pageSize();
    return (bytes + page - 1) / page * page;
}

} // namespace

CharBlock::CharBlock(qsizetype capacity)
{
    if (capacity <= 0)
        return;
    // With 4096-byte pages, a capacity of 3000 units (6000 bytes) maps 8192 bytes, while
    // m_capacity keeps the asked-for 3000.
    const std::size_t bytes = wholePages(std::size_t(capacity) * sizeof(char16_t));
    void *memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    adviseLargePages(memory, bytes);
    m_data = static_cast<char16_t *>(memory);
    m_capacity = capacity;
    m_mappedBytes = bytes;
}

void CharBlock::adviseLargePages(void *memory, std::size_t bytes)
{
    if (bytes < largeBlockBytes)
        return;
    // Whole pages only; the ends outside them keep small pages.
    const std::uintptr_t page = pageSize();
    const std::uintptr_t begin =
        (reinterpret_cast<std::uintptr_t>(memory) + page - 1) / page * page;
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(memory) + bytes) / page * page;
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}

CharBlock::CharBlock(CharBlock &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_capacity(std::exchange(other.m_capacity, 0)),
      m_mappedBytes(std::exchange(other.m_mappedBytes, 0))
{
}

CharBlock &CharBlock::operator=(CharBlock &&other) noexcept
{
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_capacity = std::exchange(other.m_capacity, 0);
        m_mappedBytes = std::exchange(other.m_mappedBytes, 0);
    }
    return *this;
}

CharBlock::~CharBlock()
{
    release();
}

void CharBlock::shrink(qsizetype capacity)
{
    if (capacity >= m_capacity)
        return;
    if (capacity <= 0) {
        release();
        return;
    }
    // Only whole pages past the new capacity are unmapped: from 8192 mapped bytes, a capacity of
    // 1000 units keeps 4096 and returns 4096. A capacity that still needs every page only lowers
    // m_capacity.
    const std::size_t keep = wholePages(std::size_t(capacity) * sizeof(char16_t));
    if (keep < m_mappedBytes) {
        munmap(reinterpret_cast<char *>(m_data) + keep, m_mappedBytes - keep);
        m_mappedBytes = keep;
    }
    m_capacity = capacity;
}

void CharBlock::release()
{
    if (m_data)
        munmap(m_data, m_mappedBytes);
    // Fields are cleared even when nothing was mapped, so a second release, or the destructor
    // after a move, does nothing.
    m_data = nullptr;
    m_capacity = 0;
    m_mappedBytes = 0;
}
