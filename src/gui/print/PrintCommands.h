#pragma once

#include <QObject>

class CommandContext;

// The file menu's 印刷: the print settings dialog over the whole schedule.
class PrintCommands : public QObject
{
    Q_OBJECT
public:
    explicit PrintCommands(CommandContext &context);

    // 印刷
    void openPrintSettings();

private:
    CommandContext &m_context;
};
