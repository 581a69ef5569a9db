#include "gui/schedule/ProgressCommands.h"

#include "core/menu/MenuName.h"
#include "gui/context/CommandContext.h"
#include "gui/context/ListFileDeletion.h"
#include "gui/context/MainView.h"
#include "gui/platform/ItemInputBox.h"

ProgressCommands::ProgressCommands(CommandContext &context)
    : QObject(context.view().dialogParent()), m_context(context)
{
    context.view().bindCommand(MenuName::kanryou, [this] { complete(); });
    context.view().bindCommand(MenuName::atomawashi, [this] { postpone(); });
    context.view().bindCommand(MenuName::horyuu, [this] { hold(); });
}

void ProgressCommands::complete()
{
    ScheduleList &schedule = m_context.schedule();
    if (schedule.isExactlyEmpty()) {
        reportEmptyList();
        return;
    }
    // Completing the last item and forgetting its file are one change.
    const ScheduleList::Change change(schedule);
    const bool wasLastItem = schedule.pendingCount() == 0;
    // Whatever the active box holds, blanks included, is done with.
    schedule.complete();
    if (!wasLastItem) {
        m_context.view().setStatus(QString());
        return;
    }
    m_context.view().setStatus(QStringLiteral("リストが空になりました。"));
    if (!schedule.identity().isNewList())
        offerDeletion();
}

void ProgressCommands::offerDeletion()
{
    ScheduleList &schedule = m_context.schedule();
    // A file that is already gone or cannot be deleted is reported, but the user has said the
    // list is finished with, so it stops naming that file either way.
    if (!ListFileDeletion::offerDeletion(
            m_context, QStringLiteral("リストが空になりました。\r\n%1をディスクから消去しますか？"
                                      "\r\n消去したリストは元に戻せません。")
                           .arg(schedule.currentListPath())))
        return;
    schedule.setIdentity(ListIdentity::newList());
    schedule.setMemo(QString());
    m_context.view().clearInput();
}

void ProgressCommands::postpone()
{
    moveOn(&ScheduleList::postpone);
}

void ProgressCommands::hold()
{
    moveOn(&ScheduleList::hold);
}

void ProgressCommands::moveOn(void (ScheduleList::*step)())
{
    ScheduleList &schedule = m_context.schedule();
    if (schedule.pendingCount() > 0) {
        // Without an active item both steps just bring the next item up; a blank box is dropped.
        (schedule.*step)();
        m_context.view().setStatus(QString());
    } else if (schedule.hasActiveItem()) {
        m_context.view().setStatus(QStringLiteral("これ以外の予定がありません。"));
    } else if (schedule.active().isEmpty()) {
        reportEmptyList();
    } else {
        schedule.setActive(QString());
        m_context.view().setStatus(QString());
    }
}

void ProgressCommands::reportEmptyList()
{
    m_context.feedback().report({QStringLiteral("リストは空です。"), QStringLiteral("エラー"),
                                 QString(), MessageIcon::Exclamation, Feedback::BoxFrom::High,
                                 /*boxReplacesStatus=*/true});
}
