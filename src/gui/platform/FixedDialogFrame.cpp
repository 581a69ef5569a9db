#include "gui/platform/FixedDialogFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

FixedDialogFrame::FixedDialogFrame(QWidget &dialog) : QObject(&dialog) {}

void FixedDialogFrame::apply(QWidget &dialog, CloseBox closeBox)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox == CloseBox::Shown)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // Whatever else the window carries (always on top) stays.
    dialog.setWindowFlags(flags | (dialog.windowFlags() & Qt::WindowStaysOnTopHint));
    dialog.installEventFilter(new FixedDialogFrame(dialog));
}

bool FixedDialogFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        auto *dialog = static_cast<QWidget *>(watched);
        // Restored from the event loop, once the change of state has been taken in.
        if (dialog->isMinimized())
            QTimer::singleShot(0, dialog, [dialog] {
                if (dialog->isVisible() && dialog->isMinimized())
                    dialog->showNormal();
            });
    }
    return false;
}
