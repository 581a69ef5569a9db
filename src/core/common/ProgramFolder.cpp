#include "core/common/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {

// Root may write anywhere, so writability alone would put an installed copy's lists among the
// system's programs. A folder of the system's prefixes, or one that belongs to someone else, is
// no place for this user's lists.
bool holdsOwnLists(const QFileInfo &binaryDir)
{
    if (!binaryDir.isDir() || !binaryDir.isWritable() || binaryDir.ownerId() != ::geteuid())
        return false;
    const QString real = binaryDir.canonicalFilePath();
    for (const QLatin1String prefix : {QLatin1String("/usr"), QLatin1String("/opt")}) {
        if (real == prefix || real.startsWith(QString(prefix) + QLatin1Char('/')))
            return false;
    }
    return true;
}

} // namespace

ProgramFolder ProgramFolder::locate(const QString &binaryDir, const QString &dataDir)
{
    const QFileInfo info(binaryDir);
    if (holdsOwnLists(info))
        return ProgramFolder(QDir::cleanPath(info.absoluteFilePath()));
    QDir().mkpath(dataDir);
    return ProgramFolder(QDir::cleanPath(dataDir));
}

QString ProgramFolder::runningBinaryFolder()
{
    const QFileInfo link(QStringLiteral("/proc/self/exe"));
    if (!link.exists() || !link.isSymLink())
        return QString();
    return QFileInfo(link.canonicalFilePath()).path();
}

QString ProgramFolder::resolve(const QString &fileNameOrPath) const
{
    if (fileNameOrPath.contains(QLatin1Char('/')) || fileNameOrPath.contains(QLatin1Char('\\')))
        return fileNameOrPath;
    return QDir(m_path).filePath(fileNameOrPath);
}
