#include "gui/main/ModalDialogScope.h"

#include "gui/main/Form1.h"

#include <QTimer>

ModalDialogScope::ModalDialogScope(Form1 &window, const Options &options)
    : m_window(window), m_options(options)
{
    m_onTop = window.options().alwaysOnTop();
    if (m_onTop)
        Form1::setAlwaysOnTop(&window, false);
    if (options.pauseTimer && window.options().timerOn()) {
        window.timer1()->stop();
        m_timerPaused = true;
    }
    if (!options.openedStatus.isEmpty())
        window.setStatus(options.openedStatus +
                         (m_timerPaused ? QStringLiteral("【タイマー停止中】") : QString()));
    if (options.moveActiveToPending)
        window.schedule().moveActiveToPending();
}

ModalDialogScope::~ModalDialogScope()
{
    if (m_options.moveActiveToPending)
        m_window.schedule().restoreActiveFromPending();
    // タイマーON may have been switched off from a box while the dialog was open; the check mark
    // decides, as it does everywhere else.
    if (m_timerPaused && m_window.options().timerOn()) {
        m_window.timer1()->start();
        m_window.setStatus(QStringLiteral("【タイマー再開】"));
    } else if (m_options.clearStatusOnClose) {
        m_window.setStatus(QString());
    }
    if (m_onTop)
        Form1::setAlwaysOnTop(&m_window, true);
}
