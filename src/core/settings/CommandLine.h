#pragma once

#include <QList>
#include <QString>

// The program's switches, read left to right; spaces between them are optional.
struct CommandLine
{
    enum class Switch
    {
        WideMode,
        NoRegistry
    };

    // The switches found before the command line turned out invalid (all of them when valid).
    QList<Switch> switches;
    bool valid = true;

    static CommandLine parse(const QString &text);
    // The arguments of a process joined as one line, the way the switches are written.
    static QString join(const QStringList &arguments);
    // The button layout looks for the wide switch anywhere, valid or not.
    static bool mentionsWideMode(const QString &text);
};
