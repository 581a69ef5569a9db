#include "CommandLine.h"
#include "Form1.h"
#include "PlatformSelection.h"
#include "QtUserDialogs.h"
#include "SystemClock.h"
#include "TerminationWatcher.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

int main(int argc, char *argv[])
{
    PlatformSelection::choosePlatform(argc, argv);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zumok"));

    // Qt's own buttons and dialogs speak Japanese like the rest of the program, whatever the
    // desktop's language.
    QTranslator qtTranslation;
    if (qtTranslation.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                           QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslation);

    SystemClock clock;
    QtUserDialogs dialogs;
    const AppServices services{
        clock, dialogs,
        ProgramFolder::locate(QCoreApplication::applicationDirPath(),
                              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
        SettingsStore(SettingsStore::defaultFilePath()),
        CommandLine::join(QCoreApplication::arguments().mid(1))};

    Form1 window(services);
    dialogs.setParent(&window);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager &) { window.markForcedClose(); });
    const TerminationWatcher watcher([&window] {
        window.markForcedClose();
        if (!window.close())
            return;
        QCoreApplication::quit();
    });
    if (!window.start())
        return 0;
    return app.exec();
}
