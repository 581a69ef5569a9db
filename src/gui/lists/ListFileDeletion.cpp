/*
 * Asks before deleting the file named by the schedule's current list path, resolved against the
 * program folder. Only a No answer returns false. After Yes it returns true whatever happened: a
 * missing file gets an error report, a refused removal gets its system reason, and success sets
 * the status.
 */
#include "gui/lists/ListFileDeletion.h"

#include "core/lists/FileSystem.h"
#include "gui/main/Form1.h"

namespace ListFileDeletion {

bool offerDeletion(Form1 &window, const QString &question)
{
    // Yes is the default button, and the question comes at every assist level.
    if (!window.dialogs().askYesNo(QStringLiteral("リストデータの消去"), question,
                                   MessageButton::Yes))
        return false;
    const QString failed = QStringLiteral("リストの消去に失敗しました。");
    const QString path = window.programFolder().resolve(window.schedule().currentListPath());
    if (!FileSystem::fileExists(path)) {
        window.feedback().report(
            {failed, QStringLiteral("エラー"),
             QStringLiteral("リストの消去に失敗しました。\r\n指定されたリストが存在しません。"),
             MessageIcon::Critical, Feedback::BoxFrom::Middle});
        return true;
    }
    const FileOutcome removed = FileSystem::remove(path);
    if (!removed.ok) {
        window.feedback().fileFailure(failed, removed.reason);
        return true;
    }
    window.setStatus(QStringLiteral("ディスクから消去しました。"));
    return true;
}

} // namespace ListFileDeletion
