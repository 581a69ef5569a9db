#include "core/schedule/UndoHistory.h"

#include <iterator>

void UndoHistory::record(Step &&step, Typing typing)
{
    m_redo.clear();
    if (typing != Typing::None && typing == m_typing && !m_undo.empty()) {
        Step &last = m_undo.back();
        last.after = std::move(step.after);
        last.edits.insert(last.edits.end(), std::make_move_iterator(step.edits.begin()),
                          std::make_move_iterator(step.edits.end()));
        return;
    }
    m_typing = typing;
    m_undo.push_back(std::move(step));
    if (int(m_undo.size()) > capacity)
        m_undo.pop_front();
}

void UndoHistory::endTyping(Typing typing)
{
    if (m_typing == typing)
        m_typing = Typing::None;
}

UndoHistory::Step UndoHistory::takeUndo()
{
    m_typing = Typing::None;
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    return step;
}

UndoHistory::Step UndoHistory::takeRedo()
{
    m_typing = Typing::None;
    Step step = std::move(m_redo.back());
    m_redo.pop_back();
    return step;
}

void UndoHistory::resetElapsed(const QString &pending, const QString &activeElapsed,
                               const QString &activeSince)
{
    const auto reset = [&](Step &step) {
        for (Scalars *scalars : {&step.before, &step.after}) {
            scalars->activeElapsed = activeElapsed;
            scalars->activeSince = activeSince;
        }
        for (Edit &edit : step.edits) {
            edit.before.elapsed = pending;
            edit.after.elapsed = pending;
            if (edit.rows)
                PendingItemsModel::setAllElapsed(*edit.rows, pending);
        }
    };
    for (Step &step : m_undo)
        reset(step);
    for (Step &step : m_redo)
        reset(step);
}

void UndoHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
    m_typing = Typing::None;
}
