#include "gui/print/PrintCommands.h"

#include "core/common/MenuName.h"
#include "gui/main/Form1.h"
#include "gui/main/ModalDialogScope.h"
#include "gui/print/PrintSettingsDialog.h"

PrintCommands::PrintCommands(Form1 &window) : QObject(&window), m_window(window)
{
    window.bindCommand(MenuName::insatsu, [this] { openPrintSettings(); });
}

void PrintCommands::openPrintSettings()
{
    if (m_window.schedule().isBlank()) {
        m_window.feedback().statusOrBox(QStringLiteral("項目がありません。"),
                                        QStringLiteral("印刷"), MessageIcon::Critical);
        return;
    }
    // The alarm check goes on meanwhile; it judges the first pending item as the active item.
    ModalDialogScope scope(m_window, {.pauseTimer = false,
                                      .openedStatus = QStringLiteral("印刷設定中"),
                                      .clearStatusOnClose = true,
                                      .moveActiveToPending = true});
    PrintSettingsDialog dialog(m_window);
    Form1::centerOnScreen(&dialog);
    dialog.exec();
}
