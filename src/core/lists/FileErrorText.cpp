/*
 * Turns system error codes into short Japanese sentences for the user. Codes that mean the same to
 * the user share a sentence. It also gives fixed sentences for failures that have no error code.
 */
#include "core/lists/FileErrorText.h"

#include <cerrno>

namespace FileErrorText {

QString reason(int systemError, const QString &fallback)
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("ディスクの空き容量が足りません。");
    case EACCES:
    case EPERM:
        return QStringLiteral("この場所に書き込む権限がありません。");
    case EROFS:
        return QStringLiteral("読み取り専用の場所には書き込めません。");
    case EISDIR:
        return QStringLiteral("同じ名前のフォルダがあります。");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("ファイルまたはフォルダが見つかりません。");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("ファイルが使用中です。");
    case EIO:
        return QStringLiteral("読み書き中に装置のエラーが起きました。");
    default:
        break;
    }
    // An empty fallback is replaced by a general unknown-cause sentence, so the reason line is
    // never blank.
    return fallback.isEmpty() ? QStringLiteral("原因不明のエラーです。") : fallback;
}

QString notRegularFile()
{
    return QStringLiteral("通常のファイルではないため、書き込めません。");
}

QString noCopyOfOldBytes()
{
    return QStringLiteral("元の内容の控えを作れないため、書き込みをやめました。");
}

QString writeFailure(const QString &path, const QString &reason)
{
    // Headline, path and reason go on three lines joined by CR LF.
    return QStringLiteral("ファイルに書き込めませんでした。\r\n%1\r\n%2").arg(path, reason);
}

} // namespace FileErrorText
