#pragma once

class Form1;

// ファイル > リストローダ: shows the list loader with the alarm check paused and the main window
// no longer on top, and puts both back when the loader closes.
class ListLoaderCommand
{
public:
    explicit ListLoaderCommand(Form1 &window) : m_window(window) {}

    // Binds the menu entry "listloader".
    static void install(Form1 &window);

    void run();

private:
    Form1 &m_window;
};
