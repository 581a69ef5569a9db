#pragma once

class Form1;

// 開く and 新規作成: both replace the whole schedule, after the discard question.
class OpenCommands
{
public:
    explicit OpenCommands(Form1 &window) : m_window(window) {}

    static void install(Form1 &window);

    void hiraku();
    void sinki();

private:
    Form1 &m_window;
};
