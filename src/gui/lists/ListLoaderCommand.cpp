#include "ListLoaderCommand.h"

#include "Form1.h"
#include "ListLoaderDialog.h"
#include "MemoWindow.h"

#include <QTimer>

void ListLoaderCommand::install(Form1 &window)
{
    window.bindCommand(QStringLiteral("listloader"),
                       [&window] { ListLoaderCommand(window).run(); });
}

void ListLoaderCommand::run()
{
    const QString onTop = QStringLiteral("saizen");
    const QString timerOn = QStringLiteral("taima");

    ListLoaderDialog dialog(m_window);
    Form1::centerOnScreen(&dialog);
    m_window.memoWindow()->hide();
    // The loader would otherwise open behind the main window.
    if (m_window.isChecked(onTop))
        Form1::setAlwaysOnTop(&m_window, false);
    if (m_window.isChecked(timerOn)) {
        // No alarm box may come up over the loader or change the list it replaces.
        m_window.timer1()->stop();
        m_window.setStatus(QStringLiteral("リストローダを開きました。【タイマー停止中】"));
    } else {
        m_window.setStatus(QStringLiteral("リストローダを開きました。"));
    }

    dialog.exec();

    if (m_window.isChecked(timerOn)) {
        m_window.timer1()->start();
        m_window.setStatus(QStringLiteral("【タイマー再開】"));
    } else {
        m_window.setStatus(QString());
    }
    if (m_window.isChecked(onTop))
        Form1::setAlwaysOnTop(&m_window, true);
}
