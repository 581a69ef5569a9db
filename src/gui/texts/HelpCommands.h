#pragma once

#include <QObject>

class Form1;

// The help menu's entries.
class HelpCommands : public QObject
{
    Q_OBJECT
public:
    explicit HelpCommands(Form1 &window);

    // 現在編集中のリスト名
    void showListName();

private:
    Form1 &m_window;
};
