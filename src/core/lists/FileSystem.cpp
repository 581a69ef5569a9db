#include "core/lists/FileSystem.h"

#include "core/lists/FileErrorText.h"
#include "core/lists/Trash.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace FileSystem {

bool fileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    // isFile() follows links and is false for folders, devices, FIFOs and sockets.
    return QFileInfo(path).isFile();
}

QString withSuffix(const QString &path, const QString &suffix)
{
    if (path.isEmpty() || suffix.isEmpty() || QFileInfo(path).fileName().contains(u'.'))
        return path;
    return path + QLatin1Char('.') + suffix;
}

bool hasTxtExtension(const QString &path)
{
    return path.right(4).compare(QLatin1String(".txt"), Qt::CaseInsensitive) == 0;
}

FileResult<> remove(const QString &path)
{
    QFile file(path);
    errno = 0;
    if (file.remove())
        return FileResult<>::success();
    return FileResult<>::failure(path + QStringLiteral("\r\n") +
                                 FileErrorText::reason(errno, file.errorString()));
}

DiscardOutcome discard(const QString &path)
{
    // Whatever keeps the file out of the trash (no trash on its disk that is safe to use, one that
    // may not be written) leaves deleting it, which the user has agreed to: the questions say a
    // deleted list cannot be had back. He is told it is not in the trash, though.
    if (Trash::put(path))
        return DiscardOutcome::trashed();
    const FileResult<> removed = remove(path);
    return removed.ok() ? DiscardOutcome::deletedForGood()
                        : DiscardOutcome::failed(removed.reason());
}

void syncFolder(const QString &folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool readEach(int fd, const std::function<void(QByteArrayView piece)> &take)
{
    char piece[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, piece, sizeof piece);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        take(QByteArrayView(piece, got));
    }
}

std::optional<QByteArray> readAll(int fd)
{
    QByteArray bytes;
    if (!readEach(fd, [&bytes](QByteArrayView piece) { bytes.append(piece); }))
        return std::nullopt;
    return bytes;
}

} // namespace FileSystem
