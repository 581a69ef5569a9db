#pragma once

#include <QObject>

class Form1;

// The file menu's 印刷: the print settings dialog over the whole schedule.
class PrintCommands : public QObject
{
    Q_OBJECT
public:
    explicit PrintCommands(Form1 &window);

    // 印刷
    void openPrintSettings();

private:
    Form1 &m_window;
};
