#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

ProgramFolder ProgramFolder::locate(const QString &binaryDir, const QString &dataDir)
{
    const QFileInfo info(binaryDir);
    if (info.isDir() && info.isWritable())
        return ProgramFolder(QDir::cleanPath(info.absoluteFilePath()));
    QDir().mkpath(dataDir);
    return ProgramFolder(QDir::cleanPath(dataDir));
}

QString ProgramFolder::resolve(const QString &fileNameOrPath) const
{
    if (fileNameOrPath.contains(QLatin1Char('/')) || fileNameOrPath.contains(QLatin1Char('\\')))
        return fileNameOrPath;
    return QDir(m_path).filePath(fileNameOrPath);
}
