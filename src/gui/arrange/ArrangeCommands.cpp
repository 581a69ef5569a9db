#include "gui/arrange/ArrangeCommands.h"

#include "core/arrange/AutoArrange.h"
#include "core/common/MenuName.h"
#include "gui/arrange/AutoArrangeDialog.h"
#include "gui/main/Form1.h"
#include "gui/main/ModalDialogScope.h"

#include <QItemSelectionModel>
#include <QListView>

ArrangeCommands::ArrangeCommands(Form1 &window) : QObject(&window), m_window(window)
{
    window.bindCommand(MenuName::autoarr, [this] { arrange(); });
}

void ArrangeCommands::arrange()
{
    ScheduleList &schedule = m_window.schedule();
    const AutoArrange::Opening opening = AutoArrange::begin(schedule);
    if (!opening.showDialog) {
        m_window.feedback().statusOrBox(opening.refusal, QStringLiteral("オートアレンジ"),
                                        MessageIcon::Critical);
        return;
    }
    {
        AutoArrangeDialog dialog(m_window);
        Form1::centerOnScreen(&dialog);
        m_window.setStatus(QString());
        // No clearing on close: "オートアレンジが完了しました。" stays unless the timer's
        // resumption replaces it.
        ModalDialogScope::Options options;
        options.pauseTimer = true;
        const ModalDialogScope scope(m_window, options);
        if (m_window.options().timerOn())
            m_window.setStatus(QStringLiteral("【タイマー停止中】"));
        // The current row goes too: a list view hands the selection on from a removed current
        // row, and row 0 leaves when it becomes the active item again.
        m_window.list1()->selectionModel()->clear();
        dialog.exec();
    }
    AutoArrange::end(schedule);
}
