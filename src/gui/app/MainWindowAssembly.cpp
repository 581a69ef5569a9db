#include "gui/app/MainWindowAssembly.h"

#include "core/recovery/RecoveryWriter.h"
#include "gui/app/SettingsKeeper.h"
#include "gui/app/ShutdownSequence.h"
#include "gui/app/StartupSequence.h"
#include "gui/appearance/AppearanceCommands.h"
#include "gui/arrange/ArrangeCommands.h"
#include "gui/context/ListFileWatcher.h"
#include "gui/elapsed/ElapsedCommands.h"
#include "gui/lists/ListFileDialog.h"
#include "gui/lists/OpenCommands.h"
#include "gui/lists/SaveCommands.h"
#include "gui/main/ExitCommands.h"
#include "gui/main/Form1.h"
#include "gui/print/PrintCommands.h"
#include "gui/schedule/EditingCommands.h"
#include "gui/schedule/ProgressCommands.h"
#include "gui/schedule/UndoCommands.h"
#include "gui/texts/HelpCommands.h"
#include "gui/timer/TimerCommands.h"
#include "gui/tools/LaunchCommands.h"
#include "gui/tools/MemoWindow.h"
#include "gui/tools/ToolCommands.h"

namespace MainWindowAssembly {

std::unique_ptr<Form1> create(const AppServices &services)
{
    auto window = std::make_unique<Form1>(services);
    Form1 *shown = window.get();
    CommandContext &context = window->context();
    // The memo editor lives as long as the window and is only ever hidden before then.
    auto *memo = new MemoWindow(context.schedule(), shown);
    memo->hide();
    auto *fileDialog = new ListFileDialog(services.dialogs, shown);
    // Lists live in the program folder, so the file dialog starts there, not wherever the
    // program happened to be started from.
    fileDialog->setStartFolder(services.programFolder.path());
    auto *watcher =
        new ListFileWatcher(context.schedule(), context.programFolder(), context.view(), shown);
    context.attach({*memo, *fileDialog, *watcher});
    // The command objects belong to the window; each binds its entries as it is made.
    new ExitCommands(context);
    new EditingCommands(context);
    new ProgressCommands(context);
    new UndoCommands(context);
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
    auto *recovery = new RecoveryWriter(window->schedule(), services.programFolder.path(), shown);
    recovery->setFingerprintSource([watcher] { return watcher->fingerprint(); });
    // The toolkit ends the process with exit() when the display goes away (an X server killed, a
    // remote session cut): no window closes then, but the list must outlive it.
    recovery->keepAtExit();
    QObject::connect(
        recovery, &RecoveryWriter::unavailable, shown, [&context](const QString &reason) {
            // The status bar shows what fits: what it means first, why after it.
            context.view().setStatus(
                QStringLiteral("異常終了に備えたリストの控えを書き込めません。%1").arg(reason));
        });
    window->setSequences(
        [shown, recovery, preload = services.preload, notices = services.stateNotices] {
            const bool goesOn = StartupSequence(*shown, *recovery, preload, notices).run();
            // The options have their stored values now; what the user changes from here on is
            // kept at once.
            new SettingsKeeper(*shown);
            return goesOn;
        },
        [shown, recovery, memo] {
            if (!ShutdownSequence(*shown, *recovery).run())
                return false;
            memo->close();
            return true;
        });
    return window;
}

} // namespace MainWindowAssembly
