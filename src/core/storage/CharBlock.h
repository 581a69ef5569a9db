#pragma once

#include <QtGlobal>

#include <cstddef>

// Characters in memory of their own, taken from the system and given back to it directly: a long
// list's text leaves no freed space behind in the allocator when it goes, and a block filled less
// than expected gives its unused end back at once.
class CharBlock
{
public:
    CharBlock() = default;
    // Throws std::bad_alloc when the system has no room.
    explicit CharBlock(qsizetype capacity);
    CharBlock(CharBlock &&other) noexcept;
    CharBlock &operator=(CharBlock &&other) noexcept;
    CharBlock(const CharBlock &) = delete;
    CharBlock &operator=(const CharBlock &) = delete;
    ~CharBlock();

    char16_t *data() const { return m_data; }
    qsizetype capacity() const { return m_capacity; }
    // Keeps the first capacity characters where they are and gives back the rest.
    void shrink(qsizetype capacity);

    // Memory that a long text fills at once, block or not: large pages spare the system a fault
    // for every few thousand characters.
    static void adviseLargePages(void *memory, std::size_t bytes);

private:
    void release();

    char16_t *m_data = nullptr;
    qsizetype m_capacity = 0;
    std::size_t m_mappedBytes = 0;
};
