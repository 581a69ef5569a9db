#include "gui/main/ExitCommands.h"

#include "core/menu/MenuName.h"
#include "gui/context/CommandContext.h"
#include "gui/context/MainView.h"

ExitCommands::ExitCommands(CommandContext &context)
    : QObject(context.view().dialogParent()), m_context(context)
{
    context.view().bindCommand(MenuName::syuuryou, [this] { exit(); });
    context.view().bindCommand(MenuName::rejikesi, [this] { exitRemovingSettings(); });
}

void ExitCommands::exit()
{
    m_context.view().closeWindow();
}

void ExitCommands::exitRemovingSettings()
{
    // The option tells the shutdown to remove the settings; a declined exit question clears it
    // again.
    m_context.options().setRemoveSettingsOnExit(true);
    m_context.view().closeWindow();
}
