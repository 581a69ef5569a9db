#include "gui/tools/ToolCommands.h"

#include "core/menu/MenuName.h"
#include "core/tools/ItemCount.h"
#include "core/tools/RandomPick.h"
#include "gui/context/CommandContext.h"
#include "gui/context/MainView.h"
#include "gui/context/ModalDialogScope.h"
#include "gui/platform/TopLayer.h"
#include "gui/tools/SearchDialog.h"

ToolCommands::ToolCommands(CommandContext &context)
    : QObject(context.view().dialogParent()), m_context(context)
{
    context.view().bindCommand(MenuName::kensaku, [this] { search(); });
    context.view().bindCommand(MenuName::rand, [this] { pickAtRandom(); });
    context.view().bindCommand(MenuName::kaunto, [this] { countItems(); });
    context.view().bindCommand(MenuName::freememo, [this] { openMemoEditor(); });
    context.memo().onClosedByUser(
        [this] { m_context.view().setStatus(QStringLiteral("メモエディタを閉じました。")); });
}

void ToolCommands::reportResult(const QString &text, const QString &title, MessageIcon icon)
{
    m_context.feedback().statusOrBox(text, title, icon);
}

void ToolCommands::search()
{
    ScheduleList &schedule = m_context.schedule();
    // Moving the active item would leave the pending items empty just the same.
    if (schedule.pendingCount() == 0 && !schedule.hasActiveItem()) {
        reportResult(QStringLiteral("項目がありません。"), QStringLiteral("文字列を検索"),
                     MessageIcon::Critical);
        return;
    }
    SearchDialog dialog(m_context);
    TopLayer::centerOnScreen(&dialog);
    // The alarm check keeps running; meanwhile it judges pending row 0 as the active item.
    ModalDialogScope::Options options;
    options.moveActiveToPending = true;
    const ModalDialogScope scope(m_context, options);
    m_context.view().setStatus(QString());
    m_context.view().clearSelection();
    dialog.exec();
    // The found row would point at the item below it once row 0 is active again. The current
    // row goes too: a list view hands the selection on from a removed current row.
    m_context.view().forgetCurrentRow();
}

void ToolCommands::pickAtRandom()
{
    const RandomPick::Result result = RandomPick::pick(m_context.schedule(), m_context.random());
    if (result.outcome != RandomPick::Outcome::Picked) {
        reportResult(result.text, RandomPick::title(), MessageIcon::Critical);
        return;
    }
    m_context.view().setStatus(RandomPick::doneStatus());
    m_context.dialogs().inform(RandomPick::title(), result.text, MessageIcon::None);
}

void ToolCommands::countItems()
{
    m_context.view().setStatus(ItemCount::busyStatus());
    reportResult(ItemCount::text(ItemCount::count(m_context.schedule())), ItemCount::title(),
                 MessageIcon::Information);
}

void ToolCommands::openMemoEditor()
{
    if (m_context.memo().isShown()) {
        bringMemoToFront();
        m_context.view().setStatus(QStringLiteral("メモエディタは既に開かれています。"));
        return;
    }
    m_context.memo().showEditor();
    bringMemoToFront();
    m_context.view().setStatus(QStringLiteral("メモエディタを開きました。"));
}

void ToolCommands::bringMemoToFront()
{
    // Through the top layer and, unless both windows stay on top, straight back out of it.
    m_context.memo().bringToFront(m_context.options().alwaysOnTop());
}
