#pragma once

#include <QAccessibleWidget>

class QComboBox;

// A drop-down list as a screen reader reads it. Qt's own answer offers the chosen entry neither
// as a selection nor as text, so a screen reader that reaches the drop-down says what it is but
// not what it holds. Here the chosen entry is also the drop-down's text, read with it when the
// focus arrives; a new choice made while the list stays closed is spoken through the window's
// notice (a screen reader ignores the drop-down's own news of it).
class AccessibleComboBox : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessibleComboBox(QComboBox *comboBox);

    // For QAccessible::installFactory; an editable drop-down keeps Qt's own answer, its text box
    // being the text.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // Text: the chosen entry, read only.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // Actions: open the list.
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QComboBox *comboBox() const;
};
