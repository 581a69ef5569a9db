#pragma once

class Form1;

// The closing of the main window: the exit question, then the settings written back or removed.
class ShutdownSequence
{
public:
    explicit ShutdownSequence(Form1 &window) : m_window(window) {}

    // False when the user declined and the program goes on running.
    bool run();

private:
    void saveSettings();

    Form1 &m_window;
};
