#include "FileSystem.h"

#include <QFileInfo>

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

} // namespace FileSystem
