#pragma once

#include <QLineEdit>

// The input box for item titles: focusing it selects everything so typing replaces it, and Enter
// with any modifiers is a command rather than a character.
class ItemInputBox : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // What the box's own undo and redo could bring back is forgotten; the text, the cursor and
    // the selection stay as they are.
    void forgetTyping();

signals:
    void enterPressed();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool m_selectOnNextClick = false;
};
