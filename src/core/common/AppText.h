#pragma once

#include <QString>

namespace AppText {
// Head of every main window caption.
inline QString title()
{
    return QStringLiteral("ZUMokスケジューラー");
}
// ListTitle and CurrentListPath of a list that has no file.
inline QString newList()
{
    return QStringLiteral("新規リスト");
}
inline QString yoteiFileName()
{
    return QStringLiteral("yotei.txt");
}
} // namespace AppText
