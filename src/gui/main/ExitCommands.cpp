#include "gui/main/ExitCommands.h"

#include "core/common/MenuName.h"
#include "gui/main/Form1.h"

ExitCommands::ExitCommands(Form1 &window) : QObject(&window), m_window(window)
{
    window.bindCommand(MenuName::syuuryou, [this] { exit(); });
    window.bindCommand(MenuName::rejikesi, [this] { exitRemovingSettings(); });
}

void ExitCommands::exit()
{
    m_window.close();
}

void ExitCommands::exitRemovingSettings()
{
    // The check mark tells the shutdown to remove the settings; a declined exit question clears
    // it again.
    m_window.options().setRemoveSettingsOnExit(true);
    m_window.close();
}
