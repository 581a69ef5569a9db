#include "gui/platform/FocusReturn.h"

#include <QApplication>

FocusReturn::FocusReturn() : m_control(QApplication::focusWidget()) {}

FocusReturn::~FocusReturn()
{
    // Nothing of the program had the focus (the user was in another program), or the control
    // has gone away or been disabled meanwhile: the focus stays where it went.
    if (!m_control || !m_control->isVisible() || !m_control->isEnabled())
        return;
    QWidget *window = m_control->window();
    window->activateWindow();
    m_control->setFocus(Qt::ActiveWindowFocusReason);
}
