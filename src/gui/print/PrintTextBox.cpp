#include "gui/print/PrintTextBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace {
// The focus comes and goes with the whole window (another window, a menu opening): the box itself
// was neither entered nor left.
bool withWindow(const QFocusEvent *event)
{
    return event->reason() == Qt::ActiveWindowFocusReason ||
           event->reason() == Qt::PopupFocusReason;
}
} // namespace

PrintTextBox::PrintTextBox(PrintBoxRules::Box box, QWidget *parent) : QLineEdit(parent), m_box(box)
{
    if (PrintBoxRules::isNumeric(box)) {
        // An input method would hand over composed text without key presses to check.
        setAttribute(Qt::WA_InputMethodEnabled, false);
        setInputMethodHints(Qt::ImhDigitsOnly);
    }
}

void PrintTextBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit enterPressed(m_box);
        return;
    }
    // Only typed characters are checked; editing keys and shortcuts such as paste go through.
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    for (const QChar character : text) {
        const bool control = character.unicode() < 0x20 || character.unicode() == 0x7f;
        if (!control && !PrintBoxRules::acceptsTyped(m_box, character)) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void PrintTextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (!withWindow(event) && PrintBoxRules::selectsAllOnFocus(m_box)) {
        selectAll();
        // The click that brings the focus would put the cursor where it lands right after.
        m_selectOnPress = event->reason() == Qt::MouseFocusReason;
    }
}

void PrintTextBox::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (std::exchange(m_selectOnPress, false))
        selectAll();
}

void PrintTextBox::focusOutEvent(QFocusEvent *event)
{
    m_selectOnPress = false;
    if (!withWindow(event)) {
        const QString left = PrintBoxRules::textOnLeave(m_box, text());
        if (left != text())
            setText(left);
    }
    QLineEdit::focusOutEvent(event);
}
