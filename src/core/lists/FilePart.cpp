/*
 * Reads one part of a file straight at its offsets, a piece at a time, feeding each piece to the
 * code page 932 stream and the hash; lineStartFrom picks a line start where a part can begin.
 */
#include "core/lists/FilePart.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>
#include <utility>

bool FilePart::run(int fd, qint64 end, std::function<std::optional<qint64>()> more)
{
    constexpr qint64 pieceSize = 1 << 18;
    // Half as many two-byte characters make a buffer of pieceSize bytes.
    const CharBlock piece(pieceSize / 2);
    char *const buffer = reinterpret_cast<char *>(piece.data());
    stream.emplace(chars.data());
    qint64 at = from;
    for (;;) {
        if (at >= end) {
            if (!more)
                break;
            // Clearing more before calling it means it is asked once; reading then goes on to the
            // new end.
            const std::optional<qint64> further = std::exchange(more, {})();
            if (!further)
                return false;
            end = *further;
            continue;
        }
        const ssize_t got = ::pread(fd, buffer, std::size_t(std::min(pieceSize, end - at)), at);
        // Zero means the file ended before end.
        if (got <= 0)
            return false;
        const QByteArrayView bytes(buffer, got);
        stream->feed(bytes);
        hash.add(bytes);
        last = bytes.back();
        at += got;
    }
    to = at;
    size = stream->finish() - chars.data();
    return true;
}

std::optional<qint64> FilePart::lineStartFrom(int fd, qint64 from, qint64 size)
{
    char buffer[4096];
    for (qint64 at = from; at < size;) {
        const ssize_t got =
            ::pread(fd, buffer, std::size_t(std::min<qint64>(sizeof buffer, size - at)), at);
        if (got <= 0)
            return std::nullopt;
        if (const void *lineEnd = std::memchr(buffer, '\n', std::size_t(got)))
            return at + (static_cast<const char *>(lineEnd) - buffer) + 1;
        at += got;
    }
    return size;
}
