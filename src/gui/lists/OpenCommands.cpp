#include "gui/lists/OpenCommands.h"

#include "core/common/MenuName.h"
#include "core/lists/FileSystem.h"
#include "core/schedule/DiscardQuestion.h"
#include "gui/lists/ListFileDeletion.h"
#include "gui/lists/ListLoaderDialog.h"
#include "gui/lists/ListLoading.h"
#include "gui/main/Form1.h"
#include "gui/main/ItemInputBox.h"
#include "gui/main/ModalDialogScope.h"
#include "gui/tools/MemoWindow.h"

OpenCommands::OpenCommands(Form1 &window) : QObject(&window), m_window(window)
{
    window.bindCommand(MenuName::hiraku, [this] { openListFile(); });
    window.bindCommand(MenuName::sinki, [this] { startNewList(); });
    window.bindCommand(MenuName::listloader, [this] { showListLoader(); });
}

void OpenCommands::openListFile()
{
    m_window.setStatus(QString());
    if (!DiscardQuestion::confirm(
            m_window.assistLevel(), m_window.schedule(), m_window.dialogs(), QStringLiteral("開く"),
            QStringLiteral("編集中のリストを破棄し、新しいリストを開きますか？\r\n"
                           "保存されていない予定は元に戻せません。")))
        return;
    ListFileDialog &dialog = m_window.listFileDialog();
    dialog.setTitle(QStringLiteral("リストを開く"));
    const QString path = dialog.chooseToOpen();
    if (path.isEmpty())
        return;
    if (!FileSystem::hasTxtExtension(path)) {
        m_window.feedback().report({QStringLiteral("リストはtxt形式のテキストファイルに限ります。"),
                                    QStringLiteral("エラー"), QString(), MessageIcon::Information,
                                    Feedback::BoxFrom::High});
        return;
    }
    ListLoading::load(m_window, path, ListIdentity::chosenPath(path));
}

void OpenCommands::startNewList()
{
    m_window.setStatus(QString());
    ScheduleList &schedule = m_window.schedule();
    if (!DiscardQuestion::confirm(
            m_window.assistLevel(), schedule, m_window.dialogs(), QStringLiteral("新規作成"),
            QStringLiteral("編集中のリストを破棄し、新しいリストを作成しますか？\r\n"
                           "保存されていない予定は元に戻せません。")))
        return;
    m_window.text1()->clear();
    schedule.emptyAsNewList();
    m_window.setStatus(QStringLiteral("新規リストを開きました。"));
    if (!schedule.identity().isNewList())
        ListFileDeletion::offerDeletion(
            m_window, QStringLiteral(
                          "新規リストを開きました。現在のリストが不要である場合は、削除します。\r\n"
                          "%1をディスクから消去しますか？\r\n消去したリストは元に戻せません。")
                          .arg(schedule.currentListPath()));
    schedule.setIdentity(ListIdentity::newList());
}

void OpenCommands::showListLoader()
{
    ListLoaderDialog dialog(m_window);
    Form1::centerOnScreen(&dialog);
    m_window.memoWindow()->hide();
    const ModalDialogScope scope(m_window,
                                 {.pauseTimer = true,
                                  .openedStatus = QStringLiteral("リストローダを開きました。"),
                                  .clearStatusOnClose = true});
    dialog.exec();
}
