#pragma once

#include "core/tools/SearchSession.h"

#include <QDialog>

class CommandContext;
class ItemInputBox;
class QCheckBox;
class QLabel;
class QPushButton;
class QStatusBar;

// Form5: finds an item of the schedule by a piece of its text. The found row is selected in the
// main window's pending items, and that selection is where the next search starts. The command
// that opens it has put the active item at pending row 0, so the numbers count it as item 1.
class SearchDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SearchDialog(CommandContext &context);

    // The first panel of the dialog's own status bar.
    QString status() const;

public slots:
    // 検索 / 次を検索
    void search();
    // 条件設定: the search text and the switch can be edited again.
    void resetConditions();

private:
    void buildControls();
    void enterPressed();
    // Moves the dialog beside the main window when it stands over the pending items.
    void keepListInSight();
    // The controls follow the session's state.
    void showState();
    int selectedRow() const;
    void selectRow(int row);

    CommandContext &m_context;
    SearchSession m_session;
    QLabel *m_label = nullptr;
    QCheckBox *m_exactOnly = nullptr;
    ItemInputBox *m_text = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_conditions = nullptr;
    QPushButton *m_search = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QLabel *m_status = nullptr;
};
