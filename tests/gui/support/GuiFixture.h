#pragma once

#include "FakeClock.h"
#include "FakeUserDialogs.h"
#include "Form1.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

// Checks one assist level entry (alhigh, almiddle, allow) and clears the other two, as choosing
// it in the menu would.
inline void setAssistLevel(Form1 &window, const QString &entry)
{
    for (const QString &name :
         {QStringLiteral("alhigh"), QStringLiteral("almiddle"), QStringLiteral("allow")})
        window.action(name)->setChecked(name == entry);
}

// A main window in a temporary program folder with its own settings file, a settable clock and
// scripted dialogs.
struct GuiFixture
{
    QTemporaryDir root;
    FakeClock clock;
    FakeUserDialogs dialogs;
    std::unique_ptr<Form1> window;

    GuiFixture() { QDir(root.path()).mkpath(QStringLiteral("prog")); }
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

    Form1 &create(const QString &commandLine = {})
    {
        window = std::make_unique<Form1>(AppServices{clock, dialogs, ProgramFolder(programFolder()),
                                                     SettingsStore(settingsPath()), commandLine});
        return *window;
    }
    // Creates the window and runs the start-up; returns whether the program goes on.
    bool start(const QString &commandLine = {})
    {
        create(commandLine);
        return window->start();
    }
};
