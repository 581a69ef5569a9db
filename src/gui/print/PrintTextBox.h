#pragma once

#include "core/print/PrintBoxRules.h"

#include <QLineEdit>

// A one-line box of the print settings dialog with its input rules: characters the box does not
// take are swallowed as they are typed, Enter inserts nothing and asks to move on, the whole text
// is selected when the box gets the focus, by keyboard or by a click, and a numeric box is
// normalised when it loses it (so a pasted text is put right there).
class PrintTextBox : public QLineEdit
{
    Q_OBJECT
public:
    PrintTextBox(PrintBoxRules::Box box, QWidget *parent);

    PrintBoxRules::Box box() const { return m_box; }

signals:
    // Enter was pressed; the dialog decides where the focus goes.
    void enterPressed(PrintBoxRules::Box box);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    PrintBoxRules::Box m_box;
    bool m_selectOnPress = false;
};
