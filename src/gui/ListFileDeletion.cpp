/*
 * Resolves the current list's path against the program folder, checks that the file exists,
 * removes it, and sets the status to match, returning which of the three outcomes happened.
 */
#include "ListFileDeletion.h"

#include "FileSystem.h"
#include "Form1.h"

#include <QFile>

namespace ListFileDeletion {

Outcome deleteCurrentList(Form1 &window)
{
    const QString path = window.programFolder().resolve(window.schedule().currentListPath());
    // One failure text serves both the missing and the failed branch, so both leave the same
    // status line.
    const QString failed = QStringLiteral("リストの消去に失敗しました。");
    if (!FileSystem::fileExists(path)) {
        window.setStatus(failed);
        if (window.assistLevel() != AssistLevel::Low)
            window.dialogs().inform(
                QStringLiteral("エラー"),
                QStringLiteral("リストの消去に失敗しました。\r\n指定されたリストが存在しません。"),
                MessageIcon::Critical);
        return Outcome::Missing;
    }
    if (!QFile::remove(path)) {
        window.setStatus(failed);
        return Outcome::Failed;
    }
    window.setStatus(QStringLiteral("ディスクから消去しました。"));
    return Outcome::Deleted;
}

} // namespace ListFileDeletion
