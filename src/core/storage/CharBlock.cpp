/*
 * Maps whole pages from the system for a block of char16_t, asks for large pages once a mapping
 * reaches 4 MiB, and gives the pages back on release, move-assignment or destruction.
 * m_mappedBytes keeps the size actually mapped, lowered by shrink only when the system takes the
 * tail back, so release returns exactly what is mapped.
 */
#include "core/storage/CharBlock.h"

#include "core/storage/SystemMemory.h"

#include <new>
#include <utility>

namespace {

constexpr std::size_t largeBlockBytes = 4 << 20;

std::size_t wholePages(std::size_t bytes)
{
    const std::size_t page = SystemMemory::pageSize();
    // Rounds up to whole pages: with 4096-byte pages, 5000 characters (10000 bytes) map 12288.
    return (bytes + page - 1) / page * page;
}

} // namespace

CharBlock::CharBlock(qsizetype capacity)
{
    // Nothing is mapped for a zero or negative capacity; data stays null.
    if (capacity <= 0)
        return;
    const std::size_t bytes = wholePages(std::size_t(capacity) * sizeof(char16_t));
    void *memory = SystemMemory::take(bytes);
    if (!memory)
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
    SystemMemory::adviseLargePages(memory, bytes);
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
    const std::size_t keep = wholePages(std::size_t(capacity) * sizeof(char16_t));
    // If the tail cannot be given back, the full mapping stays recorded while the usable capacity
    // still drops.
    if (keep < m_mappedBytes && SystemMemory::giveBackEnd(m_data, keep, m_mappedBytes))
        m_mappedBytes = keep;
    m_capacity = capacity;
}

void CharBlock::release()
{
    if (m_data)
        SystemMemory::giveBack(m_data, m_mappedBytes);
    m_data = nullptr;
    m_capacity = 0;
    m_mappedBytes = 0;
}
