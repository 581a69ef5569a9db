/*
 * Keeps the spans in a list of vector chunks, with m_starts holding each chunk's first row and
 * m_digitLed counting its rows that isDigitLed accepts, so an insert or erase in the middle moves
 * only one chunk's rows and the digit-led total is a sum over chunks. Row lookups go through
 * chunkOf, which remembers the chunk it last found so that rows visited in order rarely need a
 * search. Every change to a chunk's rows updates its count and the later starts; operations that
 * remove chunks reset the remembered chunk.
 */
#include "core/storage/ItemSpans.h"

#include <algorithm>

std::size_t ItemSpans::chunkOf(std::size_t row) const
{
    // The bounds test makes a chunk index past the end simply not hold the row.
    const auto holds = [this, row](std::size_t chunk) {
        return chunk < m_chunks.size() && m_starts[chunk] <= row &&
               row < m_starts[chunk] + m_chunks[chunk].size();
    };
    if (holds(m_lastChunk))
        return m_lastChunk;
    if (holds(m_lastChunk + 1))
        return ++m_lastChunk;
    // The first chunk starting after the row is found and the one before it holds the row, given
    // row is below the size and no chunk is empty: starts {0, 100, 250} and row 180 give chunk 1.
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), row);
    m_lastChunk = std::size_t(after - m_starts.begin()) - 1;
    return m_lastChunk;
}

ItemSpan &ItemSpans::operator[](std::size_t row)
{
    const std::size_t chunk = chunkOf(row);
    return m_chunks[chunk][row - m_starts[chunk]];
}

const ItemSpan &ItemSpans::operator[](std::size_t row) const
{
    const std::size_t chunk = chunkOf(row);
    return m_chunks[chunk][row - m_starts[chunk]];
}

void ItemSpans::shiftStarts(std::size_t after, std::ptrdiff_t by)
{
    // Only chunks after the given one move; that chunk's own start stays.
    for (std::size_t chunk = after + 1; chunk < m_starts.size(); ++chunk)
        m_starts[chunk] = std::size_t(std::ptrdiff_t(m_starts[chunk]) + by);
}

std::size_t ItemSpans::countDigitLed(const Chunk &rows)
{
    return std::size_t(std::count_if(rows.begin(), rows.end(), &ItemSpans::isDigitLed));
}

std::size_t ItemSpans::digitLedCount() const
{
    std::size_t total = 0;
    for (const std::size_t count : m_digitLed)
        total += count;
    return total;
}

void ItemSpans::push_back(const ItemSpan &span)
{
    // A new chunk opens only when the last holds chunkSize rows or more.
    if (m_chunks.empty() || m_chunks.back().size() >= chunkSize) {
        m_chunks.emplace_back().reserve(chunkSize);
        m_starts.push_back(m_size);
        m_digitLed.push_back(0);
    }
    m_chunks.back().push_back(span);
    m_digitLed.back() += isDigitLed(span) ? 1 : 0;
    ++m_size;
}

void ItemSpans::insert(std::size_t row, const ItemSpan &span)
{
    // Rows added at the end go into the last chunk, which the split below keeps from growing past
    // twice chunkSize.
    if (row == m_size) {
        // At the end, a full last chunk gets the row rather than a chunk of its own.
        if (m_chunks.empty()) {
            push_back(span);
            return;
        }
        m_chunks.back().push_back(span);
        m_digitLed.back() += isDigitLed(span) ? 1 : 0;
        ++m_size;
    } else {
        const std::size_t chunk = chunkOf(row);
        Chunk &rows = m_chunks[chunk];
        rows.insert(rows.begin() + std::ptrdiff_t(row - m_starts[chunk]), span);
        m_digitLed[chunk] += isDigitLed(span) ? 1 : 0;
        ++m_size;
        shiftStarts(chunk, 1);
    }
    // After the size grew, row equals m_size - 1 only for an insert at the end, whose row is in
    // the last chunk.
    const std::size_t chunk = row == m_size - 1 ? m_chunks.size() - 1 : chunkOf(row);
    Chunk &rows = m_chunks[chunk];
    // A chunk is split only at twice chunkSize, into two of chunkSize each: with chunkSize 4, a
    // chunk of 8 rows starting at 20 becomes 20..23 and 24..27.
    if (rows.size() < 2 * chunkSize)
        return;
    // The upper half moves to a chunk of its own.
    Chunk upper;
    // Reserved for twice chunkSize so the new chunk can grow to its own split without
    // reallocating.
    upper.reserve(chunkSize * 2);
    upper.assign(rows.begin() + std::ptrdiff_t(chunkSize), rows.end());
    rows.resize(chunkSize);
    const std::size_t upperDigitLed = countDigitLed(upper);
    m_digitLed[chunk] -= upperDigitLed;
    m_chunks.insert(m_chunks.begin() + std::ptrdiff_t(chunk) + 1, std::move(upper));
    m_starts.insert(m_starts.begin() + std::ptrdiff_t(chunk) + 1, m_starts[chunk] + chunkSize);
    m_digitLed.insert(m_digitLed.begin() + std::ptrdiff_t(chunk) + 1, upperDigitLed);
}

void ItemSpans::erase(std::size_t row)
{
    const std::size_t chunk = chunkOf(row);
    Chunk &rows = m_chunks[chunk];
    const auto at = rows.begin() + std::ptrdiff_t(row - m_starts[chunk]);
    m_digitLed[chunk] -= isDigitLed(*at) ? 1 : 0;
    rows.erase(at);
    --m_size;
    shiftStarts(chunk, -1);
    // A chunk left empty is removed, so the search in chunkOf never meets two chunks with the same
    // start.
    if (!rows.empty())
        return;
    m_chunks.erase(m_chunks.begin() + std::ptrdiff_t(chunk));
    m_starts.erase(m_starts.begin() + std::ptrdiff_t(chunk));
    m_digitLed.erase(m_digitLed.begin() + std::ptrdiff_t(chunk));
    // The remembered chunk may now lie past the end.
    m_lastChunk = 0;
}

void ItemSpans::replace(std::size_t row, const ItemSpan &span)
{
    const std::size_t chunk = chunkOf(row);
    ItemSpan &was = m_chunks[chunk][row - m_starts[chunk]];
    // The count is adjusted before the old span is overwritten through the reference.
    m_digitLed[chunk] -= isDigitLed(was) ? 1 : 0;
    m_digitLed[chunk] += isDigitLed(span) ? 1 : 0;
    was = span;
}

void ItemSpans::clear()
{
    m_chunks.clear();
    m_starts.clear();
    m_digitLed.clear();
    m_size = 0;
    m_lastChunk = 0;
}

void ItemSpans::append(ItemSpans &&later)
{
    for (std::size_t chunk = 0; chunk < later.m_chunks.size(); ++chunk) {
        m_chunks.push_back(std::move(later.m_chunks[chunk]));
        // The later list's starts are offset by this list's size; its chunks are taken whole, so a
        // short chunk may stand before them, and later is left empty.
        m_starts.push_back(m_size + later.m_starts[chunk]);
        m_digitLed.push_back(later.m_digitLed[chunk]);
    }
    m_size += later.m_size;
    later.clear();
}

void ItemSpans::eraseRows(const std::vector<std::size_t> &rows)
{
    // Rows must be ascending and distinct, each below the size: the walk matches them only in that
    // order. Each touched chunk is compacted in place in one pass.
    if (rows.empty())
        return;
    std::size_t next = 0;
    std::size_t removed = 0;
    // Chunks before the first listed row keep their rows and starts.
    for (std::size_t chunk = chunkOf(rows.front()); chunk < m_chunks.size(); ++chunk) {
        // Where the chunk began before anything went.
        const std::size_t start = m_starts[chunk];
        // Every later chunk moves down by all rows removed so far, including chunks past the last
        // listed row.
        m_starts[chunk] -= removed;
        Chunk &chunkRows = m_chunks[chunk];
        // A chunk holding none of the remaining rows is only shifted.
        if (next == rows.size() || rows[next] >= start + chunkRows.size())
            continue;
        // Rows before the first listed one stay put, so copying starts there: chunk start 100 with
        // 10 rows and rows {103, 105} keeps 100..102, moves 104 and 106..109 down, and removes 2.
        std::size_t kept = rows[next] - start;
        for (std::size_t at = kept; at < chunkRows.size(); ++at) {
            if (next < rows.size() && rows[next] == start + at) {
                m_digitLed[chunk] -= isDigitLed(chunkRows[at]) ? 1 : 0;
                ++next;
                continue;
            }
            chunkRows[kept++] = chunkRows[at];
        }
        removed += chunkRows.size() - kept;
        chunkRows.resize(kept);
    }
    m_size -= removed;
    // Chunks left empty go, with their starts and counts.
    std::size_t kept = 0;
    // Empty chunks are squeezed out in order, keeping chunks, starts and counts aligned.
    for (std::size_t chunk = 0; chunk < m_chunks.size(); ++chunk) {
        if (m_chunks[chunk].empty())
            continue;
        if (kept != chunk) {
            m_chunks[kept] = std::move(m_chunks[chunk]);
            m_starts[kept] = m_starts[chunk];
            m_digitLed[kept] = m_digitLed[chunk];
        }
        ++kept;
    }
    m_chunks.resize(kept);
    m_starts.resize(kept);
    m_digitLed.resize(kept);
    // The remembered chunk may have gone or moved.
    m_lastChunk = 0;
}
