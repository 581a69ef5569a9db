#pragma once

#include <QPointer>
#include <QWidget>

// Around a box that opens of its own accord (a reminder): gives the focus back, as the box
// closes, to the window and the control that had it as the box opened. Left to the window
// manager, it goes to the box's parent, the main window, even when the user was typing in
// another of the program's windows, and the next keys land where he cannot see them.
class FocusReturn
{
public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn &) = delete;
    FocusReturn &operator=(const FocusReturn &) = delete;

private:
    QPointer<QWidget> m_control;
};
