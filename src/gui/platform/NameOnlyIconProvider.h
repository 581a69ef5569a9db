#pragma once

#include <QAbstractFileIconProvider>
#include <QMimeDatabase>

// Icons and type names for the file dialogs, chosen by a file's name and kind alone. Qt's own
// provider reads the first bytes of every file whose name does not tell its type, and a file of
// /proc such as kmsg blocks that read for good.
class NameOnlyIconProvider : public QAbstractFileIconProvider
{
public:
    using QAbstractFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;

private:
    QMimeType mimeTypeByName(const QFileInfo &info) const;

    QMimeDatabase m_mimeTypes;
};
