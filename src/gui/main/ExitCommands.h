#pragma once

#include <QObject>

class CommandContext;

// 終了 and レジストリを削除して終了: both close the main window, which runs the shutdown.
class ExitCommands : public QObject
{
    Q_OBJECT
public:
    explicit ExitCommands(CommandContext &context);

    void exit();
    void exitRemovingSettings();

private:
    CommandContext &m_context;
};
