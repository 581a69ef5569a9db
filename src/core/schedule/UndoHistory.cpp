/*
 * Builds the row edits a step records, replays them onto the pending rows in either direction, and
 * keeps the undo and redo stacks with the program's own follower steps attached to the user's
 * steps. record pushes a step, merging typing in one box, and empties the redo side; follow
 * attaches a program change to the top step, or to m_base once no step is left. An undo is
 * takeUndo, replay, then pushUndone. A redo is takeRedo, replay of the takenBack followers, replay
 * of the entry, then pushRedone. The followersBelow count set in pushUndone tells takeRedo which
 * followers came after the undo.
 */
#include "core/schedule/UndoHistory.h"

#include <algorithm>
#include <iterator>

UndoHistory::Edit UndoHistory::Edit::inserted(int row, PendingItemsModel::Row item)
{
    Edit edit;
    edit.kind = Kind::Insert;
    edit.row = row;
    edit.after = std::move(item);
    return edit;
}

UndoHistory::Edit UndoHistory::Edit::removed(int row, PendingItemsModel::Row item)
{
    Edit edit;
    edit.kind = Kind::Remove;
    edit.row = row;
    edit.before = std::move(item);
    return edit;
}

UndoHistory::Edit UndoHistory::Edit::rewritten(int row, PendingItemsModel::Row was,
                                               PendingItemsModel::Row now)
{
    Edit edit;
    edit.kind = Kind::Set;
    edit.row = row;
    edit.before = std::move(was);
    edit.after = std::move(now);
    return edit;
}

UndoHistory::Edit UndoHistory::Edit::swapped(int first, int second)
{
    Edit edit;
    edit.kind = Kind::Swap;
    edit.row = first;
    edit.other = second;
    return edit;
}

// The list is held behind a pointer, so an Edit of any other kind carries no list, and Edit can
// only be moved.
UndoHistory::Edit UndoHistory::Edit::replaced(PendingItemsModel::Contents &&rows)
{
    Edit edit;
    edit.kind = Kind::Replace;
    edit.rows = std::make_unique<PendingItemsModel::Contents>(std::move(rows));
    return edit;
}

// Undo plays the edits last to first, so each inverse meets the rows as that edit left them: an
// insert at 2 followed by a swap of 2 and 5 is undone by swapping 2 and 5 first, then removing row
// 2.
void UndoHistory::Step::replayRows(PendingItemsModel &pending, bool back, const Played &played)
{
    const auto apply = [&pending, back, &played](Edit &edit) {
        switch (edit.kind) {
        case Edit::Kind::Insert:
            if (back)
                pending.remove(edit.row);
            else
                pending.insert(edit.row, edit.after);
            break;
        case Edit::Kind::Remove:
            if (back)
                pending.insert(edit.row, edit.before);
            else
                pending.remove(edit.row);
            break;
        case Edit::Kind::Set:
            // A Set is undone by writing the old row back and redone by writing the new one.
            pending.setRow(edit.row, back ? edit.before : edit.after);
            break;
        case Edit::Kind::Swap:
            // A swap is its own inverse, so the same call serves both directions.
            pending.swap(edit.row, edit.other);
            break;
        case Edit::Kind::Replace:
            // The list not in the store is always the one to go back to, either way.
            pending.swapContents(*edit.rows);
            break;
        }
        // The listener hears of each edit after the rows already show it.
        if (played)
            played(edit, back);
    };
    if (back) {
        for (auto it = edits.rbegin(); it != edits.rend(); ++it)
            apply(*it);
    } else {
        for (Edit &edit : edits)
            apply(edit);
    }
}

int UndoHistory::Step::rowToShow(bool back) const
{
    if (edits.empty())
        return -1;
    // The edit played last tells where the rows now stand.
    const Edit &last = back ? edits.front() : edits.back();
    switch (last.kind) {
    case Edit::Kind::Insert:
        // An undone insert leaves no row to show; a redone one shows the row it put back.
        return back ? -1 : last.row;
    case Edit::Kind::Remove:
        return back ? last.row : -1;
    case Edit::Kind::Set:
        return last.row;
    case Edit::Kind::Swap:
        // Undoing a swap shows the first row, redoing it shows the row it was swapped with.
        return back ? last.row : last.other;
    case Edit::Kind::Replace:
        // A whole-list replacement points at no single row, so it ends at -1.
        break;
    }
    return -1;
}

void UndoHistory::record(Step &&step, Typing typing)
{
    // Merging needs a box (not None), the same box as the last recorded step, and a step to merge
    // into.
    const bool merges = typing != Typing::None && typing == m_typing && !m_undo.empty();
    // The redo side is emptied even when the step merges into the one on top.
    m_redo.clear();
    // A follower ends the typing, so the typed step is still on top with nothing after it.
    if (merges) {
        Step &last = m_undo.back().command;
        // The merged step keeps the first keystroke's before scalars and takes the latest after
        // scalars, with the new edits appended behind the old ones.
        last.after = std::move(step.after);
        last.edits.insert(last.edits.end(), std::make_move_iterator(step.edits.begin()),
                          std::make_move_iterator(step.edits.end()));
        // Typed and taken back again in the box: an undo here would change nothing the user
        // could see.
        if (last.isEmpty()) {
            m_undo.pop_back();
            m_typing = Typing::None;
        }
        return;
    }
    // Remembering the box lets the next step typed in it merge into this one.
    m_typing = typing;
    m_undo.push_back({std::move(step), {}, 0});
    // On the 101st step the oldest goes; its followers become m_base, since they are what now lies
    // below the oldest step left.
    if (int(m_undo.size()) > capacity) {
        m_base = std::move(m_undo.front().followers);
        m_undo.pop_front();
    }
}

void UndoHistory::follow(Step &&step)
{
    // A program change that altered nothing is not kept.
    if (step.isEmpty())
        return;
    // Typing on after it is a step of its own, so that every follower stays after its step.
    m_typing = Typing::None;
    topFollowers().push_back(std::move(step));
}

void UndoHistory::endTyping(Typing typing)
{
    // Only the box that is typing can end it, so an end from another box leaves the current
    // merging alone.
    if (m_typing == typing)
        m_typing = Typing::None;
}

UndoHistory::Entry UndoHistory::takeUndo()
{
    m_typing = Typing::None;
    // Callers check canUndo first: back() on an empty deque is undefined.
    Entry entry = std::move(m_undo.back());
    m_undo.pop_back();
    return entry;
}

UndoHistory::Redo UndoHistory::takeRedo()
{
    m_typing = Typing::None;
    Redo redo{std::move(m_redo.back()), {}};
    m_redo.pop_back();
    // With the redone entry popped, the top followers belong to the step below it, or to m_base.
    std::vector<Step> &below = topFollowers();
    const auto kept =
        below.begin() + std::ptrdiff_t(std::min(redo.entry.followersBelow, below.size()));
    redo.takenBack.assign(std::make_move_iterator(kept), std::make_move_iterator(below.end()));
    below.erase(kept, below.end());
    return redo;
}

void UndoHistory::pushUndone(Entry &&entry)
{
    // Called after takeUndo popped the entry, so this counts the followers of the step now on top.
    entry.followersBelow = topFollowers().size();
    m_redo.push_back(std::move(entry));
}

void UndoHistory::pushRedone(Entry &&entry)
{
    // The count matters only on the redo side.
    entry.followersBelow = 0;
    m_undo.push_back(std::move(entry));
}

void UndoHistory::resetElapsed(const QString &pending, const QString &activeElapsed,
                               const QString &activeSince)
{
    const auto reset = [&](Step &step) {
        // Both sides are reset, so undo and redo alike bring back the fresh elapsed data.
        for (Scalars *scalars : {&step.before, &step.after}) {
            scalars->activeElapsed = activeElapsed;
            scalars->activeSince = activeSince;
        }
        for (Edit &edit : step.edits) {
            // Set on every edit whatever its kind; kinds that leave before or after unused are
            // unaffected by it.
            edit.before.elapsed = pending;
            edit.after.elapsed = pending;
            // A replaced list keeps its own rows, so each of them gets the elapsed value too.
            if (edit.rows)
                PendingItemsModel::setAllElapsed(*edit.rows, pending);
        }
    };
    const auto resetEntry = [&reset](Entry &entry) {
        reset(entry.command);
        for (Step &follower : entry.followers)
            reset(follower);
    };
    for (Entry &entry : m_undo)
        resetEntry(entry);
    for (Entry &entry : m_redo)
        resetEntry(entry);
    // Followers of a step already dropped can still be taken back by a redo, so they are reset as
    // well.
    for (Step &follower : m_base)
        reset(follower);
}

void UndoHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
    m_base.clear();
    m_typing = Typing::None;
}
