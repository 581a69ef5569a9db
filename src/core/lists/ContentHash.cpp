/*
 * Hashes bytes in 32-byte stripes mixed into four 64-bit lanes. add keeps a tail shorter than a
 * stripe in m_pending, so how the input is cut between calls does not change the value. result is
 * const: it folds the lanes, the total length and that tail into a copy, so more bytes can still
 * be added afterwards. of and joined are one-shot helpers built on the same mixing.
 */
#include "core/lists/ContentHash.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {
constexpr quint64 prime1 = 0x9E3779B185EBCA87ULL;
constexpr quint64 prime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr quint64 prime3 = 0x165667B19E3779F9ULL;
constexpr quint64 prime4 = 0x85EBCA77C2B2AE63ULL;

constexpr quint64 rotateLeft(quint64 value, int bits)
{
    // Every call here passes 1 to 31 bits; a count of 0 would shift by 64, which C++ leaves
    // undefined.
    return (value << bits) | (value >> (64 - bits));
}

quint64 word(const char *bytes)
{
    quint64 value;
    std::memcpy(&value, bytes, sizeof value);
    // Reading little-endian gives the same value on any processor byte order.
    return qFromLittleEndian(value);
}

quint64 mixed(quint64 lane, quint64 input)
{
    return rotateLeft(lane + input * prime2, 31) * prime1;
}
} // namespace

// 0 - prime1 wraps modulo 2^64, as unsigned arithmetic does.
ContentHash::ContentHash() : m_lanes{prime1 + prime2, prime2, 0, 0 - prime1} {}

void ContentHash::takeStripe(const char *bytes)
{
    // Four independent lanes keep the processor's multipliers busy side by side.
    for (int lane = 0; lane < 4; ++lane)
        m_lanes[lane] = mixed(m_lanes[lane], word(bytes + lane * 8));
}

void ContentHash::add(QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    m_total += quint64(left);
    if (m_pendingSize > 0) {
        // Fills the pending stripe first. For example, 20 bytes pending plus 20 new ones take 12,
        // which completes a stripe; the other 8 become the new tail.
        const qsizetype taken = std::min(left, stripe - m_pendingSize);
        std::memcpy(m_pending + m_pendingSize, data, std::size_t(taken));
        m_pendingSize += taken;
        data += taken;
        left -= taken;
        // Short of a stripe here means all the new bytes are used up, so nothing remains to hash.
        if (m_pendingSize < stripe)
            return;
        takeStripe(m_pending);
        m_pendingSize = 0;
    }
    for (; left >= stripe; data += stripe, left -= stripe)
        takeStripe(data);
    std::memcpy(m_pending, data, std::size_t(left));
    m_pendingSize = left;
}

quint64 ContentHash::result() const
{
    quint64 hash = rotateLeft(m_lanes[0], 1) + rotateLeft(m_lanes[1], 7) +
                   rotateLeft(m_lanes[2], 12) + rotateLeft(m_lanes[3], 18);
    for (const quint64 lane : m_lanes)
        hash = (hash ^ mixed(0, lane)) * prime1 + prime4;
    // Adding the length makes inputs of different sizes differ even when their lanes and tails
    // happen to agree.
    hash += m_total;
    // The bytes short of a stripe, a word and then a byte at a time.
    qsizetype at = 0;
    for (; at + 8 <= m_pendingSize; at += 8)
        hash = rotateLeft(hash ^ mixed(0, word(m_pending + at)), 27) * prime1 + prime4;
    for (; at < m_pendingSize; ++at)
        hash = rotateLeft(hash ^ (quint64(quint8(m_pending[at])) * prime3), 11) * prime1;
    // Every input bit reaches every output bit.
    hash ^= hash >> 33;
    hash *= prime2;
    hash ^= hash >> 29;
    hash *= prime3;
    hash ^= hash >> 32;
    return hash;
}

quint64 ContentHash::of(QByteArrayView bytes)
{
    ContentHash hash;
    hash.add(bytes);
    return hash.result();
}

// This is not the hash of the two runs' bytes laid end to end. It matches only another joined
// value made with the same split.
quint64 ContentHash::joined(quint64 first, quint64 second)
{
    // Not symmetric: the same two runs the other way round give another value.
    quint64 hash = rotateLeft(first * prime1 + prime4, 27) ^ mixed(prime3, second);
    hash ^= hash >> 33;
    hash *= prime2;
    hash ^= hash >> 29;
    return hash;
}
