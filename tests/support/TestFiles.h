#pragma once

#include "core/lists/TextFileCodec.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// The bytes of a file as they lie on disk, "<unreadable>" when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

inline bool putBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Bytes of a text file as the program writes it: code page 932.
inline QByteArray cp932(const QString &text)
{
    return TextFileCodec::encode(text).bytes;
}
