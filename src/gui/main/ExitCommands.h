#pragma once

#include <QObject>

class Form1;

// 終了 and レジストリを削除して終了: both close the main window, which runs the shutdown.
class ExitCommands : public QObject
{
    Q_OBJECT
public:
    explicit ExitCommands(Form1 &window);

    void exit();
    void exitRemovingSettings();

private:
    Form1 &m_window;
};
