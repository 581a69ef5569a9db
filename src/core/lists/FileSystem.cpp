#include "core/lists/FileSystem.h"

#include "core/lists/FileErrorText.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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

namespace {

// The desktop's trash is $XDG_DATA_HOME/Trash, made when first needed. Where there is no data
// folder to make it in, there is no desktop to take a file back from either, and the toolkit would
// make its "files" and "info" folders in the working folder instead.
bool desktopTrashAvailable()
{
    const QString dataFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataFolder.isEmpty())
        return false;
    if (QFileInfo(dataFolder + QStringLiteral("/Trash")).isDir())
        return true;
    const QFileInfo folder(dataFolder);
    return folder.isDir() && folder.isWritable();
}

} // namespace

FileOutcome discard(const QString &path)
{
    // Whatever else keeps the file out of the trash (the trash lies on another file system, the
    // folder may not be written) leaves deleting it, which the user has agreed to: the questions
    // say a deleted list cannot be had back. A file that will not be deleted either is reported
    // with the system's reason for that.
    if (desktopTrashAvailable() && QFile::moveToTrash(path))
        return FileOutcome::success();
    return remove(path);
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
