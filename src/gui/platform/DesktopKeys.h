#pragma once

#include <QObject>

// Keys as users of desktop programs expect them, in every window of the program, Qt's own boxes
// and file dialogs included:
// - Enter on a focused push button presses it. The program's buttons are never auto-default
//   ones (in a dialog such a button becomes the default as soon as it has had the focus, and
//   Enter anywhere would press it), and without that Qt leaves Enter on them alone.
// - The Alt+letter of a button that is disabled or hidden does nothing. Qt would hand it to the
//   focused box as a typed letter instead.
class DesktopKeys : public QObject
{
    Q_OBJECT
public:
    // Once per application; later calls find the first.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
