#include "gui/tools/ToolCommands.h"

#include "core/common/MenuName.h"
#include "core/tools/ItemCount.h"
#include "core/tools/RandomPick.h"
#include "gui/main/Form1.h"
#include "gui/main/ModalDialogScope.h"
#include "gui/tools/MemoWindow.h"
#include "gui/tools/SearchDialog.h"

#include <QItemSelectionModel>
#include <QListView>

ToolCommands::ToolCommands(Form1 &window) : QObject(&window), m_window(window)
{
    window.bindCommand(MenuName::kensaku, [this] { search(); });
    window.bindCommand(MenuName::rand, [this] { pickAtRandom(); });
    window.bindCommand(MenuName::kaunto, [this] { countItems(); });
    window.bindCommand(MenuName::freememo, [this] { openMemoEditor(); });
    connect(window.memoWindow(), &MemoWindow::hiddenByCloseBox, this,
            [this] { m_window.setStatus(QStringLiteral("メモエディタを閉じました。")); });
}

void ToolCommands::reportResult(const QString &text, const QString &title, MessageIcon icon)
{
    m_window.feedback().statusOrBox(text, title, icon);
}

void ToolCommands::search()
{
    ScheduleList &schedule = m_window.schedule();
    // Moving the active item would leave the pending items empty just the same.
    if (schedule.pendingCount() == 0 && !schedule.hasActiveItem()) {
        reportResult(QStringLiteral("項目がありません。"), QStringLiteral("文字列を検索"),
                     MessageIcon::Critical);
        return;
    }
    SearchDialog dialog(m_window);
    Form1::centerOnScreen(&dialog);
    // The alarm check keeps running; meanwhile it judges pending row 0 as the active item.
    ModalDialogScope::Options options;
    options.moveActiveToPending = true;
    const ModalDialogScope scope(m_window, options);
    m_window.setStatus(QString());
    QItemSelectionModel *selection = m_window.list1()->selectionModel();
    selection->clearSelection();
    dialog.exec();
    // The found row would point at the item below it once row 0 is active again. The current
    // row goes too: a list view hands the selection on from a removed current row.
    selection->clear();
}

void ToolCommands::pickAtRandom()
{
    const RandomPick::Result result = RandomPick::pick(m_window.schedule(), m_window.random());
    if (result.outcome != RandomPick::Outcome::Picked) {
        reportResult(result.text, RandomPick::title(), MessageIcon::Critical);
        return;
    }
    m_window.setStatus(RandomPick::doneStatus());
    m_window.dialogs().inform(RandomPick::title(), result.text, MessageIcon::None);
}

void ToolCommands::countItems()
{
    m_window.setStatus(ItemCount::busyStatus());
    reportResult(ItemCount::text(ItemCount::count(m_window.schedule())), ItemCount::title(),
                 MessageIcon::Information);
}

void ToolCommands::openMemoEditor()
{
    MemoWindow *memo = m_window.memoWindow();
    if (memo->isVisible()) {
        bringMemoToFront();
        m_window.setStatus(QStringLiteral("メモエディタは既に開かれています。"));
        return;
    }
    memo->show();
    bringMemoToFront();
    m_window.setStatus(QStringLiteral("メモエディタを開きました。"));
}

void ToolCommands::bringMemoToFront()
{
    MemoWindow *memo = m_window.memoWindow();
    // Through the top layer and, unless both windows stay on top, straight back out of it.
    Form1::setAlwaysOnTop(memo, true);
    if (!m_window.options().alwaysOnTop())
        Form1::setAlwaysOnTop(memo, false);
    memo->raise();
    memo->activateWindow();
}
