#include "core/common/SystemClock.h"
#include "core/lists/ListPreload.h"
#include "core/lists/SaveJournal.h"
#include "core/lists/StartupList.h"
#include "core/settings/CommandLine.h"
#include "core/tools/SystemRandomSource.h"
#include "gui/app/MainWindowAssembly.h"
#include "gui/main/Form1.h"
#include "gui/platform/PlatformSelection.h"
#include "gui/platform/QtUserDialogs.h"
#include "gui/platform/SessionBus.h"
#include "gui/platform/TerminationWatcher.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

int main(int argc, char *argv[])
{
    PlatformSelection::choosePlatform();
    SessionBus::preventAutolaunch();
    // Set before the application exists: the data folder below is named after it.
    QCoreApplication::setApplicationName(QStringLiteral("zumok"));
    // A list rewritten in place when the program died gets its old bytes back before anything
    // reads it.
    const SaveJournal::Repairs repairs = SaveJournal::repairInterrupted();
    SystemClock clock;
    const ProgramFolder folder =
        ProgramFolder::locate(ProgramFolder::runningBinaryFolder(),
                              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // Today's list is read on threads of its own: a short one while Qt starts and the window is
    // built, a long one once the window shows its first lines.
    ListPreload preload(StartupList::find(folder, clock.now().date()).path);

    // The command line is the program's alone: Qt's own options (-reverse, -title, ...) would
    // otherwise change the window unasked and unreported. Platform choices stay possible through
    // Qt's environment variables.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // Names the installed zumok.desktop, from which the desktop takes the icon and the name.
    QGuiApplication::setDesktopFileName(QStringLiteral("zumok"));

    // Qt's own buttons and dialogs speak Japanese like the rest of the program, whatever the
    // desktop's language.
    QTranslator qtTranslation;
    if (qtTranslation.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                           QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslation);

    QtUserDialogs dialogs;
    SystemRandomSource random;
    const AppServices services{clock,
                               dialogs,
                               random,
                               folder,
                               SettingsStore(SettingsStore::defaultFilePath()),
                               CommandLine::join(arguments),
                               &preload,
                               repairs.notices};

    const std::unique_ptr<Form1> owned = MainWindowAssembly::create(services);
    Form1 &window = *owned;
    dialogs.setParent(&window);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager &) { window.markForcedClose(); });
    bool quitRequested = false;
    const TerminationWatcher watcher([&window, &quitRequested] {
        window.markForcedClose();
        if (!window.close())
            return;
        quitRequested = true;
        // Before the main loop runs, quit() ends nothing: a box the start-up still shows (today's
        // events) is closed instead, and the main loop is then not started at all.
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
        QCoreApplication::quit();
    });
    if (!window.start() || quitRequested)
        return 0;
    return app.exec();
}
