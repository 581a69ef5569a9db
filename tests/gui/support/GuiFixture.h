#pragma once

#include "FakeClock.h"
#include "FakeUserDialogs.h"
#include "PrivateHome.h"
#include "ScriptedRandom.h"
#include "core/lists/ListPreload.h"
#include "core/lists/SaveJournal.h"
#include "core/lists/StartupList.h"
#include "gui/app/MainWindowAssembly.h"
#include "gui/lists/ListFileDialog.h"
#include "gui/main/Form1.h"
#include "gui/main/MainMenu.h"
#include "gui/platform/ItemInputBox.h"
#include "gui/tools/MemoWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

Q_DECLARE_METATYPE(AssistLevel)
Q_DECLARE_METATYPE(CountingMethod)

// Sets one assist level, as choosing its entry in the menu does.
void setAssistLevel(Form1 &window, AssistLevel level);

// Triggers a menu entry as the user would. A missing, hidden-for-good or disabled entry fails the
// test instead: the user could not have chosen it.
void trigger(Form1 &window, const QString &name);

// The main window's controls by the names the window gives them, as a user finds them on it.
// A missing control fails the test.
ItemInputBox *inputBox(const Form1 &window);                 // Text1
QLineEdit *activeBox(const Form1 &window);                   // Text2
QListView *pendingList(const Form1 &window);                 // List1
QPushButton *commandButton(const Form1 &window, int number); // Command1 .. Command4
QTimer *alarmTimer(const Form1 &window);                     // Timer1
QTimer *cradleTimer(const Form1 &window);                    // Timer2
MemoWindow *memoWindow(const Form1 &window);                 // Form2
MainMenu *mainMenu(const Form1 &window);

// What a control's tooltip shows as the mouse rests on it, as the user reads it: markup shown as
// text is kept, markup taken as such is gone.
QString shownToolTip(QWidget *control);

// The critical box "エラー" with an OK button that failures show.
MessageRequest errorBox(const QString &text);

// A main window in a temporary program folder with its own settings file, a settable clock,
// scripted dialogs and scripted random numbers.
struct GuiFixture
{
    QTemporaryDir root;
    // Deleted lists go to a trash of the test's own.
    PrivateHome home{root.filePath(QStringLiteral("home"))};
    FakeClock clock;
    FakeUserDialogs dialogs;
    ScriptedRandom random;
    std::unique_ptr<Form1> window;

    GuiFixture()
    {
        QDir(root.path()).mkpath(QStringLiteral("prog"));
        // Saves keep their locks here, not in the user's state folder.
        SaveJournal::setFolderForTests(root.filePath(QStringLiteral("state")));
    }
    ~GuiFixture()
    {
        // Closing would run the shutdown; tests that want it call close() themselves.
        if (window)
            window->hide();
    }

    QString programFolder() const { return root.filePath(QStringLiteral("prog")); }
    QString settingsPath() const { return root.filePath(QStringLiteral("zumok.conf")); }
    QString pathOf(const QString &name) const { return QDir(programFolder()).filePath(name); }

    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(pathOf(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    QByteArray readFile(const QString &name) const
    {
        QFile file(pathOf(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Settings as a run before this one left them.
    void writeSettings(const QList<QPair<QString, QString>> &values) const
    {
        QSettings store(settingsPath(), QSettings::IniFormat);
        for (const auto &[key, value] : values)
            store.setValue(key, value);
    }
    QString storedValue(const QString &key) const
    {
        return QSettings(settingsPath(), QSettings::IniFormat).value(key).toString();
    }

    void trigger(const QString &name) { ::trigger(*window, name); }

    // Today's list read ahead on a thread of its own, as the program begins to before it builds
    // the window: from the files as they are now, by read.
    std::unique_ptr<ListPreload> preload;
    void readAhead(ListPreload::Reader read = &ListFile::load)
    {
        preload = std::make_unique<ListPreload>(
            StartupList::find(ProgramFolder(programFolder()), clock.now().date()).path,
            std::move(read));
    }

    Form1 &create(const QString &commandLine = {})
    {
        window = MainWindowAssembly::create(
            AppServices{clock, dialogs, random, ProgramFolder(programFolder()),
                        SettingsStore(settingsPath()), commandLine, preload.get()});
        return *window;
    }
    // Creates the window and runs the start-up; returns whether the program goes on.
    bool start(const QString &commandLine = {})
    {
        create(commandLine);
        return window->start();
    }
};
