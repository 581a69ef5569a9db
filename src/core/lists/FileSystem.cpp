#include "core/lists/FileSystem.h"

#include "core/lists/FileErrorText.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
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

FileOutcome remove(const QString &path)
{
    QFile file(path);
    errno = 0;
    if (file.remove())
        return FileOutcome::success();
    return FileOutcome::failure(path + QStringLiteral("\r\n") +
                                FileErrorText::reason(errno, file.errorString()));
}

std::optional<QByteArray> readAll(int fd)
{
    QByteArray bytes;
    char piece[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, piece, sizeof piece);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return bytes;
        bytes.append(piece, got);
    }
}

} // namespace FileSystem
