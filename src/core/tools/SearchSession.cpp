/*
 * Runs one press of the search button: it cleans the text, searches the rows after the current
 * selection, and records the new state and status line. Found moves to MatchShown, so the next
 * press continues after the found row. NotFound returns to Searching with no selection, so the
 * next press starts from the top.
 */
#include "core/tools/SearchSession.h"

#include "core/schedule/CleanItemText.h"
#include "core/tools/ItemSearch.h"

QString SearchSession::buttonCaption() const
{
    return m_state == State::MatchShown ? QStringLiteral("次を検索(&S)")
                                        : QStringLiteral("検索(&S)");
}

SearchSession::Step SearchSession::search(const QString &text, bool exactOnly,
                                          const ItemTexts &rows, int selectedRow)
{
    Step step;
    step.searchText = CleanItemText(text);
    if (step.searchText.isEmpty()) {
        step.outcome = Outcome::BlankText;
        // A blank text leaves the state as it was and keeps the selection.
        step.selectRow = selectedRow;
        m_status = QStringLiteral("検索文字列を指定して下さい。");
        return step;
    }
    const int row = ItemSearch::findFrom(rows, step.searchText, exactOnly,
                                         selectedRow < 0 ? 0 : selectedRow + 1);
    if (row < 0) {
        step.outcome = Outcome::NotFound;
        step.selectRow = -1;
        m_state = State::Searching;
        m_status = QStringLiteral("検索文字列は見つかりませんでした。");
        return step;
    }
    step.outcome = Outcome::Found;
    step.selectRow = row;
    m_state = State::MatchShown;
    // Rows count from 0, while the status line names item numbers from 1.
    const QString number = QString::number(row + 1);
    m_status = exactOnly ? QStringLiteral("%1番目の項目と一致しました。").arg(number)
                         : QStringLiteral("%1番目の項目の中に見つかりました。").arg(number);
    return step;
}

void SearchSession::resetConditions()
{
    m_state = State::Searching;
    m_status.clear();
}
