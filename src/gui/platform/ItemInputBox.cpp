#include "gui/platform/ItemInputBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

void ItemInputBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    selectAll();
    // A click that brings the focus would place the cursor and drop the selection right after.
    m_selectOnNextClick = event->reason() == Qt::MouseFocusReason;
}

void ItemInputBox::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (m_selectOnNextClick) {
        m_selectOnNextClick = false;
        selectAll();
    }
}

void ItemInputBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit enterPressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ItemInputBox::forgetTyping()
{
    if (!isUndoAvailable() && !isRedoAvailable())
        return;
    const int cursor = cursorPosition();
    const int start = selectionStart();
    const int length = selectionLength();
    // Setting the text is the one way a line edit offers to drop its history.
    setText(text());
    if (start < 0)
        setCursorPosition(cursor);
    else if (cursor == start)
        setSelection(start + length, -length);
    else
        setSelection(start, length);
}
