#include "core/lists/FileFingerprint.h"

#include "core/lists/ContentHash.h"
#include "core/lists/FileSystem.h"

#include <QFile>
#include <QScopeGuard>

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

std::optional<FileFingerprint> FileFingerprint::take(const QString &path)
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
    ContentHash hash;
    if (!FileSystem::readEach(fd, [&hash](QByteArrayView piece) { hash.add(piece); }))
        return std::nullopt;
    return FileFingerprint{*stamp, hash.result()};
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
    const std::optional<FileFingerprint> now = take(path);
    // A file that can no longer be read cannot be shown to hold the same bytes.
    if (!now)
        return {Change::Rewritten, seen, {}};
    if (now->hash != hash)
        return {Change::Rewritten, now->stamp, {}};
    return {Change::None, now->stamp, *now};
}
