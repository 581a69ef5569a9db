#include "gui/schedule/UndoCommands.h"

#include "core/menu/MenuName.h"
#include "gui/context/CommandContext.h"
#include "gui/context/MainView.h"

UndoCommands::UndoCommands(CommandContext &context)
    : QObject(context.view().dialogParent()), m_context(context)
{
    context.view().bindCommand(MenuName::undo, [this] { undo(); });
    context.view().bindCommand(MenuName::redo, [this] { redo(); });
}

void UndoCommands::undo()
{
    report(m_context.schedule().undo(), QStringLiteral("元に戻しました。"),
           QStringLiteral("元に戻せる操作はありません。"), QStringLiteral("元に戻す"));
}

void UndoCommands::redo()
{
    report(m_context.schedule().redo(), QStringLiteral("やり直しました。"),
           QStringLiteral("やり直せる操作はありません。"), QStringLiteral("やり直し"));
}

void UndoCommands::report(const ScheduleList::Replayed &replayed, const QString &done,
                          const QString &nothing, const QString &title)
{
    if (!replayed.done) {
        // Compact mode hides the status bar, and a key that seems to do nothing needs a word.
        m_context.feedback().statusOrBox(nothing, title, MessageIcon::Information);
        return;
    }
    // The row the step brought back or changed is shown; otherwise no row stays selected, so
    // that Delete or Enter cannot act on whatever came to lie under the old selection.
    if (replayed.row >= 0)
        m_context.view().selectRow(replayed.row);
    else
        m_context.view().forgetCurrentRow();
    m_context.feedback().report({done, QString(), QString(), MessageIcon::None,
                                 Feedback::BoxFrom::Never, /*boxReplacesStatus=*/false});
}
