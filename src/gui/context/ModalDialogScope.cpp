#include "gui/context/ModalDialogScope.h"

#include "core/storage/MemoryTrim.h"
#include "gui/context/CommandContext.h"
#include "gui/context/MainView.h"

#include <QTimer>

ModalDialogScope::ModalDialogScope(CommandContext &context, const Options &options)
    : m_context(context), m_options(options)
{
    m_onTop = context.options().alwaysOnTop();
    if (m_onTop)
        context.view().setAlwaysOnTop(false);
    if (options.pauseTimer && context.options().timerOn()) {
        context.view().stopAlarmCheck();
        m_timerPaused = true;
    }
    if (!options.openedStatus.isEmpty())
        context.view().setStatus(options.openedStatus + (m_timerPaused
                                                             ? QStringLiteral("【タイマー停止中】")
                                                             : QString()));
    if (options.moveActiveToPending)
        context.schedule().moveActiveToPending();
}

ModalDialogScope::~ModalDialogScope()
{
    if (m_options.moveActiveToPending)
        m_context.schedule().restoreActiveFromPending();
    // タイマーON may have been switched off from a box while the dialog was open; the option
    // decides, as it does everywhere else.
    if (m_timerPaused && m_context.options().timerOn()) {
        m_context.view().startAlarmCheck();
        m_context.view().setStatus(QStringLiteral("【タイマー再開】"));
    } else if (m_options.clearStatusOnClose) {
        m_context.view().setStatus(QString());
    }
    if (m_onTop)
        m_context.view().setAlwaysOnTop(true);
    // A dialog over a long list may have built much that it dropped again as it closed; the
    // allocator would keep that resident for the rest of the run. Once the dialog itself is gone
    // too (it may be destroyed after this scope), it goes back to the system.
    QTimer::singleShot(0, [] { MemoryTrim::releaseFreed(); });
}
