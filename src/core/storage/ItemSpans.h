#pragma once

#include "core/storage/ItemSpan.h"
#include "core/storage/RowAllocator.h"

#include <cstddef>
#include <iterator>
#include <vector>

// The rows of a list, in chunks of a few thousand records with the first row of each chunk kept
// beside it, so that a row inserted or removed anywhere in a million moves the records of one
// chunk and a few hundred counts, and the ends cost no more than the middle. Finding a row
// starts at the chunk found last, so reading rows in order never searches.
//
// Each chunk also counts its rows whose text begins with an ASCII digit, the only rows that can
// carry an alarm time, so that the alarm check passes over whole chunks without one. A row's text
// therefore changes only through replace(); operator[] is for its elapsed value.
class ItemSpans
{
public:
    // A chunk grows to twice this before it is split; an emptied chunk goes.
    static constexpr std::size_t chunkSize = 4096;
    using Chunk = std::vector<ItemSpan, RowAllocator<ItemSpan>>;

    template <typename Spans, typename Span> class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ItemSpan;
        using difference_type = std::ptrdiff_t;
        using pointer = Span *;
        using reference = Span &;

        Iterator() = default;
        Iterator(Spans *spans, std::size_t chunk, std::size_t offset)
            : m_spans(spans), m_chunk(chunk), m_offset(offset)
        {
        }
        reference operator*() const { return m_spans->m_chunks[m_chunk][m_offset]; }
        pointer operator->() const { return &**this; }
        Iterator &operator++()
        {
            if (++m_offset == m_spans->m_chunks[m_chunk].size()) {
                ++m_chunk;
                m_offset = 0;
            }
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator was = *this;
            ++*this;
            return was;
        }
        bool operator==(const Iterator &other) const
        {
            return m_chunk == other.m_chunk && m_offset == other.m_offset;
        }

    private:
        Spans *m_spans = nullptr;
        std::size_t m_chunk = 0;
        std::size_t m_offset = 0;
    };
    using iterator = Iterator<ItemSpans, ItemSpan>;
    using const_iterator = Iterator<const ItemSpans, const ItemSpan>;

    ItemSpans() = default;
    template <typename It> ItemSpans(It first, It last)
    {
        for (; first != last; ++first)
            push_back(*first);
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    ItemSpan &operator[](std::size_t row);
    const ItemSpan &operator[](std::size_t row) const;

    void push_back(const ItemSpan &span);
    // Before row; row == size() appends.
    void insert(std::size_t row, const ItemSpan &span);
    void erase(std::size_t row);
    // The rows given (ascending, each once) go in one pass over the chunks that hold them: what
    // removing them one at a time would leave, for the cost of moving each chunk's rows once.
    void eraseRows(const std::vector<std::size_t> &rows);
    // The row becomes span, text and all.
    void replace(std::size_t row, const ItemSpan &span);
    void clear();
    // The rows of later come after these; later is left empty.
    void append(ItemSpans &&later);

    // Calls visit(row, span) for every row whose text begins with an ASCII digit, in order.
    template <typename Visit> void forEachDigitLed(Visit visit) const
    {
        for (std::size_t chunk = 0; chunk < m_chunks.size(); ++chunk) {
            if (m_digitLed[chunk] == 0)
                continue;
            const Chunk &rows = m_chunks[chunk];
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (isDigitLed(rows[i]))
                    visit(m_starts[chunk] + i, rows[i]);
            }
        }
    }

    // How many rows the chunks count as beginning with a digit.
    std::size_t digitLedCount() const;

    static bool isDigitLed(const ItemSpan &span)
    {
        return span.length > 0 && span.text[0] >= u'0' && span.text[0] <= u'9';
    }

    iterator begin() { return {this, 0, 0}; }
    iterator end() { return {this, m_chunks.size(), 0}; }
    const_iterator begin() const { return {this, 0, 0}; }
    const_iterator end() const { return {this, m_chunks.size(), 0}; }

private:
    // The chunk that holds row, which must exist.
    std::size_t chunkOf(std::size_t row) const;
    void shiftStarts(std::size_t after, std::ptrdiff_t by);
    static std::size_t countDigitLed(const Chunk &rows);

    std::vector<Chunk> m_chunks;
    std::vector<std::size_t> m_starts;
    std::vector<std::size_t> m_digitLed;
    std::size_t m_size = 0;
    // Where the last row was found. Each copy of the rows has its own, so a copy read on another
    // thread does not share it.
    mutable std::size_t m_lastChunk = 0;
};
