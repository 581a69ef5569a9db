#pragma once

#include "core/settings/StoredSettings.h"

class Form1;
class RecoveryWriter;

// The closing of the main window: the exit question, then the recovery file and the settings
// written back or removed.
class ShutdownSequence
{
public:
    ShutdownSequence(Form1 &window, RecoveryWriter &recovery)
        : m_window(window), m_recovery(recovery)
    {
    }

    // False when the user declined and the program goes on running.
    bool run();

private:
    // Where the window stands, unless it is minimised.
    StoredSettings windowPlace() const;

    Form1 &m_window;
    RecoveryWriter &m_recovery;
};
