#include "gui/arrange/ArrangeCommands.h"

#include "core/arrange/AutoArrange.h"
#include "core/menu/MenuName.h"
#include "gui/arrange/AutoArrangeDialog.h"
#include "gui/context/CommandContext.h"
#include "gui/context/MainView.h"
#include "gui/context/ModalDialogScope.h"
#include "gui/platform/TopLayer.h"

ArrangeCommands::ArrangeCommands(CommandContext &context)
    : QObject(context.view().dialogParent()), m_context(context)
{
    context.view().bindCommand(MenuName::autoarr, [this] { arrange(); });
}

void ArrangeCommands::arrange()
{
    ScheduleList &schedule = m_context.schedule();
    const AutoArrange::Opening opening = AutoArrange::begin(schedule);
    if (!opening.showDialog) {
        m_context.feedback().statusOrBox(opening.refusal, QStringLiteral("オートアレンジ"),
                                         MessageIcon::Critical);
        return;
    }
    {
        AutoArrangeDialog dialog(m_context);
        TopLayer::centerOnScreen(&dialog);
        m_context.view().setStatus(QString());
        // No clearing on close: "オートアレンジが完了しました。" stays unless the timer's
        // resumption replaces it.
        ModalDialogScope::Options options;
        options.pauseTimer = true;
        const ModalDialogScope scope(m_context, options);
        if (m_context.options().timerOn())
            m_context.view().setStatus(QStringLiteral("【タイマー停止中】"));
        // The current row goes too: a list view hands the selection on from a removed current
        // row, and row 0 leaves when it becomes the active item again.
        m_context.view().forgetCurrentRow();
        dialog.exec();
    }
    AutoArrange::end(schedule);
}
