/*
 * Binds the menu's 印刷 command to the print settings dialog, refusing with a critical message when
 * the schedule is blank. The dialog runs modally inside a ModalDialogScope, which sets a status
 * text while it is open and clears it on close.
 */
#include "gui/print/PrintCommands.h"

#include "core/menu/MenuName.h"
#include "gui/context/CommandContext.h"
#include "gui/context/MainView.h"
#include "gui/context/ModalDialogScope.h"
#include "gui/platform/TopLayer.h"
#include "gui/print/PrintSettingsDialog.h"

PrintCommands::PrintCommands(CommandContext &context)
    : QObject(context.view().dialogParent()), m_context(context)
{
    context.view().bindCommand(MenuName::insatsu, [this] { openPrintSettings(); });
}

void PrintCommands::openPrintSettings()
{
    if (m_context.schedule().isBlank()) {
        m_context.feedback().statusOrBox(QStringLiteral("項目がありません。"),
                                         QStringLiteral("印刷"), MessageIcon::Critical);
        return;
    }
    // The alarm check goes on meanwhile; it judges the first pending item as the active item.
    ModalDialogScope scope(m_context, {.pauseTimer = false,
                                       .openedStatus = QStringLiteral("印刷設定中"),
                                       .clearStatusOnClose = true,
                                       .moveActiveToPending = true});
    PrintSettingsDialog dialog(m_context);
    // The dialog is centred before exec, which shows it at its current position.
    TopLayer::centerOnScreen(&dialog);
    dialog.exec();
}
