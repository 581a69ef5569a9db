#include "gui/context/ListFileDeletion.h"

#include "core/lists/FileSystem.h"
#include "gui/context/CommandContext.h"
#include "gui/context/ListFileWatcher.h"
#include "gui/context/MainView.h"

#include <QFileInfo>

namespace ListFileDeletion {

DiscardOutcome discard(CommandContext &context, const QString &path)
{
    const DiscardOutcome removed = FileSystem::discard(path);
    if (removed.gone())
        context.listFileWatcher().deletedHere(path);
    return removed;
}

bool offerDeletion(CommandContext &context, const QString &question)
{
    if (!context.dialogs().askYesNo(QStringLiteral("リストデータの消去"), question,
                                    MessageButton::Yes))
        return false;
    const QString failed = QStringLiteral("リストの消去に失敗しました。");
    const QString path = context.programFolder().resolve(context.schedule().currentListPath());
    if (!FileSystem::fileExists(path)) {
        context.feedback().report(
            {failed, QStringLiteral("エラー"),
             QStringLiteral("リストの消去に失敗しました。\r\n指定されたリストが存在しません。"),
             MessageIcon::Critical, Feedback::BoxFrom::Middle});
        return true;
    }
    const DiscardOutcome removed = discard(context, path);
    switch (removed.way) {
    case DiscardOutcome::Way::Trashed:
        // Named, and said where it went, so that the user knows where to look should he want the
        // list back. The name alone: a full path would not fit the status bar.
        context.view().setStatus(
            QStringLiteral("%1をゴミ箱へ移動しました。").arg(QFileInfo(path).fileName()));
        break;
    case DiscardOutcome::Way::DeletedForGood:
        // The user must not count on the trash for this one.
        context.view().setStatus(QStringLiteral("ゴミ箱に移せず、完全に消去しました。"));
        break;
    case DiscardOutcome::Way::Failed:
        context.feedback().fileFailure(failed, removed.reason);
        break;
    }
    return true;
}

} // namespace ListFileDeletion
