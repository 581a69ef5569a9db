#include "FileSystem.h"

#include <QFileInfo>

namespace FileSystem {

bool fileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool hasTxtExtension(const QString &path)
{
    return path.right(4).compare(QLatin1String(".txt"), Qt::CaseInsensitive) == 0;
}

} // namespace FileSystem
