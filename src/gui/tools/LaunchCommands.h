#pragma once

#include <QObject>
#include <QString>

class CommandContext;

// Items that stand for a program: 設定 with an empty input box chooses a program file into the
// input box (CommonDialog1), and 起動 (F4) starts the program the active item names.
class LaunchCommands : public QObject
{
    Q_OBJECT
public:
    explicit LaunchCommands(CommandContext &context);

    void chooseProgram();
    void startActiveProgram();

    // Whether the path names a program this system can start: a regular file (not a folder) the
    // user may execute.
    static bool isProgramFile(const QString &path);

private:
    void reportNotAProgram();
    void reportMissing(const QString &path);

    CommandContext &m_context;
    // CommonDialog1 keeps the name chosen last; a cancelled dialog leaves it as it was.
    QString m_chosenProgram;
};
