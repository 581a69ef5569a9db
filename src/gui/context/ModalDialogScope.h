#pragma once

#include <QString>

class CommandContext;

// The steps around every modal dialog the main window opens, taken back on every way out of the
// scope: the main window leaves the top layer (the dialog would open behind it otherwise),
// optionally the alarm check pauses so that no reminder comes up over the dialog or changes the
// list it works on, and optionally the active item waits at the top of the pending items.
class ModalDialogScope
{
public:
    struct Options
    {
        // Pauses Timer1 while タイマーON is checked.
        bool pauseTimer = false;
        // Status message when the dialog opens; with the timer paused "【タイマー停止中】" is
        // appended. Empty: the status message is left alone.
        QString openedStatus;
        // When the timer was not paused: clear the status message as the dialog closes (else
        // the command's own result stays).
        bool clearStatusOnClose = false;
        // The active item waits at the top of the pending items and comes back afterwards.
        bool moveActiveToPending = false;
    };

    ModalDialogScope(CommandContext &context, const Options &options);
    ~ModalDialogScope();

    ModalDialogScope(const ModalDialogScope &) = delete;
    ModalDialogScope &operator=(const ModalDialogScope &) = delete;

private:
    CommandContext &m_context;
    Options m_options;
    bool m_onTop = false;
    bool m_timerPaused = false;
};
