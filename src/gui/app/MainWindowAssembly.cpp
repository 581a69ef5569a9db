#include "MainWindowAssembly.h"

#include "AppearanceCommands.h"
#include "ArrangeCommands.h"
#include "EditingCommands.h"
#include "ElapsedCommands.h"
#include "ExitCommands.h"
#include "Form1.h"
#include "HelpCommands.h"
#include "LaunchCommands.h"
#include "OpenCommands.h"
#include "PrintCommands.h"
#include "ProgressCommands.h"
#include "SaveCommands.h"
#include "ShutdownSequence.h"
#include "StartupSequence.h"
#include "TimerCommands.h"
#include "ToolCommands.h"

namespace MainWindowAssembly {

std::unique_ptr<Form1> create(const AppServices &services)
{
    auto window = std::make_unique<Form1>(services);
    Form1 *shown = window.get();
    CommandContext &context = window->context();
    // The command objects belong to the window; each binds its entries as it is made.
    new ExitCommands(context);
    new EditingCommands(context);
    new ProgressCommands(context);
    new SaveCommands(context);
    new OpenCommands(context);
    new HelpCommands(context);
    auto *launch = new LaunchCommands(context);
    new TimerCommands(context, [launch] { launch->chooseProgram(); });
    new ElapsedCommands(context);
    new ArrangeCommands(context);
    new ToolCommands(context);
    new PrintCommands(context);
    new AppearanceCommands(context);
    window->refreshMenuState();
    window->setSequences([shown] { return StartupSequence(*shown).run(); },
                         [shown] { return ShutdownSequence(*shown).run(); });
    return window;
}

} // namespace MainWindowAssembly
