#include "core/lists/FileFingerprint.h"

#include "core/lists/ContentHash.h"
#include "core/lists/FileSystem.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

qint64 nanoseconds(const timespec &time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

std::optional<FileFingerprint::Stamp> stampOf(const struct stat &info)
{
    if (!S_ISREG(info.st_mode))
        return std::nullopt;
    return FileFingerprint::Stamp{qint64(info.st_size), nanoseconds(info.st_mtim),
                                  nanoseconds(info.st_ctim), quint64(info.st_dev),
                                  quint64(info.st_ino)};
}

} // namespace

std::optional<FileFingerprint::Stamp> FileFingerprint::Stamp::of(const QString &path)
{
    struct stat info
    {
    };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return stampOf(info);
}

std::optional<FileFingerprint::Stamp> FileFingerprint::Stamp::of(int fd)
{
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0)
        return std::nullopt;
    return stampOf(info);
}

std::optional<FileFingerprint> FileFingerprint::take(const QString &path, qint64 hashSplit)
{
    if (!FileSystem::fileExists(path))
        return std::nullopt;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    // Taken before the bytes and on the file actually opened: a file that changes while it is
    // read then no longer matches its stamp and is read again when next compared, rather than
    // passing for what it no longer holds; a FIFO put in its place meanwhile is not read at all.
    const std::optional<Stamp> stamp = Stamp::of(fd);
    if (!stamp)
        return std::nullopt;
    ContentHash before;
    ContentHash after;
    qint64 position = 0;
    const bool read = FileSystem::readEach(fd, [&](QByteArrayView piece) {
        // Without a split every byte is of the first run.
        const qsizetype first =
            hashSplit > 0 ? qsizetype(std::clamp<qint64>(hashSplit - position, 0, piece.size()))
                          : piece.size();
        before.add(piece.first(first));
        after.add(piece.sliced(first));
        position += piece.size();
    });
    if (!read)
        return std::nullopt;
    const quint64 hash =
        hashSplit > 0 ? ContentHash::joined(before.result(), after.result()) : before.result();
    return FileFingerprint{*stamp, hash, hashSplit};
}

FileFingerprint::Comparison FileFingerprint::compareWith(const QString &path) const
{
    const std::optional<Stamp> seen = Stamp::of(path);
    if (!seen)
        return {Change::Removed, std::nullopt, {}};
    if (*seen == stamp)
        return {Change::None, seen, *this};
    if (seen->size != stamp.size)
        return {Change::Rewritten, seen, {}};
    const std::optional<FileFingerprint> now = take(path, hashSplit);
    // A file that can no longer be read cannot be shown to hold the same bytes.
    if (!now)
        return {Change::Rewritten, seen, {}};
    if (now->hash != hash)
        return {Change::Rewritten, now->stamp, {}};
    return {Change::None, now->stamp, *now};
}
