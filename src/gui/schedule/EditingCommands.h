#pragma once

#include <QObject>

class CommandContext;
class QKeyEvent;

// Building and editing the schedule from the main window: add, insert and change through the
// input box and the buttons, delete, move, quote and promote through keys and double-click on
// the pending list, and clearing everything from the menu.
class EditingCommands : public QObject
{
    Q_OBJECT
public:
    explicit EditingCommands(CommandContext &context);

    void add();
    void insert();
    void change();
    void clearAll();
    // Shared by Enter and the double-click on the pending list.
    void promoteSelected();

private:
    bool handleListKey(const QKeyEvent &event);
    void removeRow(int row);
    void moveRow(int row, int step);
    void quoteRow(int row);
    // The one selected row of List1, or -1.
    int selectedRow() const;
    void selectRow(int row);
    void forgetSelection();
    // Insert and change share their first three checks; false when one failed.
    bool checkTypedTextForRow();

    CommandContext &m_context;
};
