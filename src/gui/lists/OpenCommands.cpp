/*
 * Binds 開く, 新規作成 and リストローダ to the main view. Both commands that replace the schedule put the
 * discard question first. 開く then reads the chosen file through ListLoading, while 新規作成 empties
 * the schedule and may offer to delete the old list's file.
 */
#include "gui/lists/OpenCommands.h"

#include "core/lists/FileSystem.h"
#include "core/menu/MenuName.h"
#include "core/schedule/DiscardQuestion.h"
#include "gui/context/CommandContext.h"
#include "gui/context/ListFileDeletion.h"
#include "gui/context/MainView.h"
#include "gui/context/ModalDialogScope.h"
#include "gui/lists/ListFileDialog.h"
#include "gui/lists/ListLoaderDialog.h"
#include "gui/lists/ListLoading.h"
#include "gui/platform/TopLayer.h"

OpenCommands::OpenCommands(CommandContext &context)
    : QObject(context.view().dialogParent()), m_context(context)
{
    context.view().bindCommand(MenuName::hiraku, [this] { openListFile(); });
    context.view().bindCommand(MenuName::sinki, [this] { startNewList(); });
    context.view().bindCommand(MenuName::listloader, [this] { showListLoader(); });
}

void OpenCommands::openListFile()
{
    // The status is cleared first, so a cancelled question leaves an empty status line.
    m_context.view().setStatus(QString());
    if (!DiscardQuestion::confirm(
            m_context.assistLevel(), m_context.schedule(), m_context.dialogs(),
            QStringLiteral("開く"),
            QStringLiteral("編集中のリストを破棄し、新しいリストを開きますか？\r\n"
                           "保存されていない予定は元に戻せません。")))
        return;
    ListFileDialog &dialog = m_context.listFileDialog();
    dialog.setTitle(QStringLiteral("リストを開く"));
    const QString path = dialog.chooseToOpen();
    if (path.isEmpty())
        return;
    // The dialog can hand back any name, so a non-txt file is refused after it is chosen.
    if (!FileSystem::hasTxtExtension(path)) {
        m_context.feedback().report(
            {QStringLiteral("リストはtxt形式のテキストファイルに限ります。"),
             QStringLiteral("エラー"), QString(), MessageIcon::Information,
             Feedback::BoxFrom::High});
        return;
    }
    // load reports a failed read itself, and in that case the schedule stays as it was.
    ListLoading::load(m_context, path, ListIdentity::chosenPath(path));
}

void OpenCommands::startNewList()
{
    m_context.view().setStatus(QString());
    ScheduleList &schedule = m_context.schedule();
    if (!DiscardQuestion::confirm(
            m_context.assistLevel(), schedule, m_context.dialogs(), QStringLiteral("新規作成"),
            QStringLiteral("編集中のリストを破棄し、新しいリストを作成しますか？\r\n"
                           "保存されていない予定は元に戻せません。")))
        return;
    m_context.view().clearInput();
    schedule.emptyAsNewList();
    // The discard question stood guard over the old list; undo does not bring it back.
    schedule.beginNewHistory();
    m_context.view().setStatus(QStringLiteral("新規リストを開きました。"));
    // The old identity is checked before the last line replaces it; a list without a file has
    // nothing to delete.
    if (!schedule.identity().isNewList())
        ListFileDeletion::offerDeletion(
            m_context,
            QStringLiteral(
                "新規リストを開きました。現在のリストが不要である場合は、削除します。\r\n"
                "%1をディスクから消去しますか？\r\n消去したリストは元に戻せません。")
                .arg(schedule.currentListPath()));
    // Whatever answer the deletion question got, the emptied schedule becomes a list without a
    // file.
    schedule.setIdentity(ListIdentity::newList());
}

void OpenCommands::showListLoader()
{
    ListLoaderDialog dialog(m_context);
    TopLayer::centerOnScreen(&dialog);
    m_context.memo().hideEditor();
    // The scope is given a timer pause, the opened status and a status clear on close. It lives
    // until the function returns, so it spans exec.
    const ModalDialogScope scope(m_context,
                                 {.pauseTimer = true,
                                  .openedStatus = QStringLiteral("リストローダを開きました。"),
                                  .clearStatusOnClose = true});
    dialog.exec();
}
