#pragma once

#include "core/schedule/ItemTexts.h"

#include <QString>

// The search dialog's state between two presses of its button. The dialog shows what this says
// (status line, button caption, which controls are enabled) and selects the row it names in the
// main window's pending items; that selection is where the next search starts. While the dialog
// is open the active item stands at pending row 0, so row i is item number i + 1 of the whole
// schedule.
class SearchSession
{
public:
    enum class State
    {
        Searching,  // search text and switch editable, 条件設定 disabled
        MatchShown, // search text and switch locked, the button finds the next match
    };
    enum class Outcome
    {
        BlankText,
        Found,
        NotFound
    };

    struct Step
    {
        Outcome outcome = Outcome::BlankText;
        // The cleaned search text, to be written back into the box.
        QString searchText;
        // The row to select in the main window's pending items; -1 clears the selection.
        int selectRow = -1;
    };

    State state() const { return m_state; }
    // The dialog's status line.
    QString status() const { return m_status; }
    QString buttonCaption() const;
    bool conditionsEditable() const { return m_state == State::Searching; }
    bool canResetConditions() const { return m_state == State::MatchShown; }

    // One press of 検索 / 次を検索, starting after selectedRow (-1 for none). A blank text only
    // asks for one and keeps the selection; otherwise the found row is selected, or the
    // selection is cleared so that the next search starts from the top.
    Step search(const QString &text, bool exactOnly, const ItemTexts &rows, int selectedRow);

    // 条件設定: back to editing the conditions. The caller clears the main window's selection.
    void resetConditions();

private:
    State m_state = State::Searching;
    QString m_status;
};
