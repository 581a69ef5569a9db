#include "ListFileDeletion.h"

#include "FileSystem.h"
#include "Form1.h"

#include <QFile>

namespace ListFileDeletion {

namespace {
const QString failed = QStringLiteral("リストの消去に失敗しました。");
}

Result deleteCurrentList(Form1 &window)
{
    const QString path = window.programFolder().resolve(window.schedule().currentListPath());
    if (!FileSystem::fileExists(path)) {
        window.feedback().report(
            {failed, QStringLiteral("エラー"),
             QStringLiteral("リストの消去に失敗しました。\r\n指定されたリストが存在しません。"),
             MessageIcon::Critical, Feedback::BoxFrom::Middle});
        return {Result::Outcome::Missing, QString()};
    }
    QFile file(path);
    if (!file.remove()) {
        window.setStatus(failed);
        return {Result::Outcome::Failed, file.errorString()};
    }
    window.setStatus(QStringLiteral("ディスクから消去しました。"));
    return {Result::Outcome::Deleted, QString()};
}

void offerDeletion(Form1 &window, const QString &question)
{
    if (!window.dialogs().askYesNo(QStringLiteral("リストデータの消去"), question,
                                   MessageButton::Yes))
        return;
    const Result result = deleteCurrentList(window);
    if (result.outcome == Result::Outcome::Failed)
        window.feedback().fileFailure(failed, result.reason);
}

} // namespace ListFileDeletion
