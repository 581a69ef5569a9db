#include "ListFileDeletion.h"

#include "FailureReport.h"
#include "FileSystem.h"
#include "Form1.h"

#include <QFile>

namespace ListFileDeletion {

Outcome deleteCurrentList(Form1 &window, QString *reason)
{
    const QString path = window.programFolder().resolve(window.schedule().currentListPath());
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
    QFile file(path);
    if (!file.remove()) {
        window.setStatus(failed);
        if (reason)
            *reason = file.errorString();
        return Outcome::Failed;
    }
    window.setStatus(QStringLiteral("ディスクから消去しました。"));
    return Outcome::Deleted;
}

void offerDeletion(Form1 &window, const QString &question)
{
    if (!window.dialogs().askYesNo(QStringLiteral("リストデータの消去"), question,
                                   MessageButton::Yes))
        return;
    QString reason;
    if (deleteCurrentList(window, &reason) == Outcome::Failed)
        FailureReport::show(window, QStringLiteral("リストの消去に失敗しました。"), reason);
}

} // namespace ListFileDeletion
