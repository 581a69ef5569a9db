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

bool hasTxtExtension(const QString &path)
{
    return path.right(4).compare(QLatin1String(".txt"), Qt::CaseInsensitive) == 0;
}

} // namespace FileSystem
