#include "OpenCommands.h"

#include "DiscardQuestion.h"
#include "FileSystem.h"
#include "Form1.h"
#include "ItemInputBox.h"
#include "ListFileDeletion.h"
#include "ListLoading.h"

void OpenCommands::install(Form1 &window)
{
    Form1 *w = &window;
    window.bindCommand(QStringLiteral("hiraku"), [w] { OpenCommands(*w).hiraku(); });
    window.bindCommand(QStringLiteral("sinki"), [w] { OpenCommands(*w).sinki(); });
}

void OpenCommands::hiraku()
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
        const QString onlyTxt = QStringLiteral("リストはtxt形式のテキストファイルに限ります。");
        m_window.setStatus(onlyTxt);
        if (m_window.assistLevel() == AssistLevel::High)
            m_window.dialogs().inform(QStringLiteral("エラー"), onlyTxt);
        return;
    }
    ListLoading::load(m_window, path, ListIdentity::chosenPath(path));
}

void OpenCommands::sinki()
{
    m_window.setStatus(QString());
    ScheduleList &schedule = m_window.schedule();
    if (!DiscardQuestion::confirm(
            m_window.assistLevel(), schedule, m_window.dialogs(), QStringLiteral("新規作成"),
            QStringLiteral("編集中のリストを破棄し、新しいリストを作成しますか？\r\n"
                           "保存されていない予定は元に戻せません。")))
        return;
    schedule.setMemo(QString());
    m_window.text1()->clear();
    schedule.clearAll();
    m_window.setStatus(QStringLiteral("新規リストを開きました。"));
    if (!schedule.identity().isNewList())
        ListFileDeletion::offerDeletion(
            m_window, QStringLiteral(
                          "新規リストを開きました。現在のリストが不要である場合は、削除します。\r\n"
                          "%1をディスクから消去しますか？\r\n消去したリストは元に戻せません。")
                          .arg(schedule.currentListPath()));
    schedule.setIdentity(ListIdentity::newList());
}
