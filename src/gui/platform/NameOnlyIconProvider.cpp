#include "gui/platform/NameOnlyIconProvider.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>

QMimeType NameOnlyIconProvider::mimeTypeByName(const QFileInfo &info) const
{
    // The name only: nothing is opened. A name that tells nothing is plain data.
    return m_mimeTypes.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}

QIcon NameOnlyIconProvider::icon(const QFileInfo &info) const
{
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    const QIcon byName = QIcon::fromTheme(mimeTypeByName(info).iconName());
    return byName.isNull() ? icon(File) : byName;
}

QString NameOnlyIconProvider::type(const QFileInfo &info) const
{
    // Folders, links and devices are named by their kind, which takes no reading.
    if (!info.isFile() || info.isRoot())
        return QAbstractFileIconProvider::type(info);
    const QMimeType mimeType = mimeTypeByName(info);
    return mimeType.comment().isEmpty() ? mimeType.name() : mimeType.comment();
}
