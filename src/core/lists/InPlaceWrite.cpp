#include "core/lists/InPlaceWrite.h"

#include "core/lists/FileSystem.h"
#include "core/lists/SaveJournal.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace InPlaceWrite {

namespace {

Result failure(int systemError)
{
    return {false, systemError, false};
}

} // namespace

namespace {

constexpr qint64 pieceSize = 1 << 20;

// The bytes in pieces of the size that a streamed text comes in.
Producer piecesOf(const QByteArray &bytes)
{
    return [&bytes](const Out &out) {
        for (qint64 done = 0; done < bytes.size(); done += pieceSize) {
            if (!out(QByteArrayView(bytes).sliced(done, std::min(pieceSize, bytes.size() - done))))
                return false;
        }
        return true;
    };
}

} // namespace

Result overwrite(int fd, const QByteArray &bytes)
{
    return overwrite(fd, piecesOf(bytes));
}

Result overwrite(int fd, const Producer &produce, const PieceHook &afterPiece)
{
    // The bytes go to the file in whole pieces of a fixed size, at offsets that are multiples of
    // it, however the producer cuts them: a write cut short then leaves whole blocks of the new
    // bytes before the old ones, which the journal can tell from a change made by hand.
    static_assert(pieceSize % SaveJournal::Fingerprint::blockSize == 0);
    QByteArray buffer;
    buffer.reserve(pieceSize);
    qint64 done = 0;
    int error = 0;
    const auto flush = [&]() {
        if (buffer.isEmpty())
            return true;
        for (qint64 at = 0; at < buffer.size();) {
            const ssize_t put =
                ::pwrite(fd, buffer.constData() + at, size_t(buffer.size() - at), off_t(done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0) {
                error = errno;
                return false;
            }
            at += put;
            done += put;
        }
        buffer.clear();
        if (afterPiece)
            afterPiece(done);
        return true;
    };
    const bool written = produce([&](QByteArrayView piece) {
        while (!piece.isEmpty()) {
            const qint64 take = std::min<qint64>(pieceSize - buffer.size(), piece.size());
            buffer.append(piece.first(take));
            piece = piece.sliced(take);
            if (buffer.size() == pieceSize && !flush())
                return false;
        }
        return true;
    });
    if (!written || !flush())
        return failure(error != 0 ? error : EIO);
    if (::ftruncate(fd, off_t(done)) != 0 || ::fsync(fd) != 0)
        return failure(errno);
    return {true, 0, false};
}

Result write(const QString &path, const QByteArray &bytes, SaveJournal &journal)
{
    SaveJournal::Fingerprint fingerprint;
    fingerprint.add(bytes);
    return write(path, fingerprint, piecesOf(bytes), journal);
}

Result write(const QString &path, const SaveJournal::Fingerprint &fingerprint,
             const Producer &produce, SaveJournal &journal, const PieceHook &afterPiece)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return failure(errno);
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat before
    {
    };
    if (::fstat(fd, &before) != 0)
        return failure(errno);
    // Checked on the file actually opened: a device put in its place meanwhile is not written.
    if (!S_ISREG(before.st_mode))
        return {false, 0, true};
    if (!journal.isLocked())
        return failure(0);
    const std::optional<QByteArray> read = FileSystem::readAll(fd);
    if (!read)
        return failure(errno);
    const QByteArray &old = *read;
    if (!journal.keepOldBytes(old, fingerprint))
        return failure(0);

    if (fingerprint.size() > 0) {
        const int reserved = ::posix_fallocate(fd, 0, off_t(fingerprint.size()));
        // A file system that cannot reserve room is written all the same; the copy still guards.
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL) {
            // Only room was asked for, not a byte written; a file the attempt lengthened gets
            // its length back, or the copy stays to put it back at the next start.
            struct stat now
            {
            };
            if (::fstat(fd, &now) == 0 &&
                (now.st_size == before.st_size || ::ftruncate(fd, before.st_size) == 0))
                journal.forgetOldBytes();
            return failure(reserved);
        }
    }
    const Result written = overwrite(fd, produce, afterPiece);
    if (!written.ok) {
        // The old bytes go straight back; should even that fail, the copy stays for the next
        // start to put back.
        if (overwrite(fd, piecesOf(old), afterPiece).ok)
            journal.forgetOldBytes();
        return written;
    }
    journal.forgetOldBytes();
    return written;
}

} // namespace InPlaceWrite
