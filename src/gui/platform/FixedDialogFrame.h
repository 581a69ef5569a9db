#pragma once

#include <QObject>

class QWidget;

// The frame of the program's fixed-size dialogs: a title bar without minimise or maximise button,
// with or without a close box. Qt hands the window manager these wishes as window flags, from
// which its X11 plugin writes the Motif hints.
//
// Some window managers offer to minimise every window all the same (openbox does, and minimises a
// dialog's main window with it). A modal dialog has no business being minimised: the frame brings
// it straight back, and the window manager the main window with it.
class FixedDialogFrame : public QObject
{
    Q_OBJECT
public:
    enum class CloseBox
    {
        Shown,
        // The dialog closes only through its own commands.
        None
    };

    // Gives the dialog its frame; call it in the dialog's constructor, before it is shown.
    static void apply(QWidget &dialog, CloseBox closeBox);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FixedDialogFrame(QWidget &dialog);
};
