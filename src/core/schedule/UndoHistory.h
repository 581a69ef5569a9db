#pragma once

#include "core/schedule/PendingItemsModel.h"

#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

// The steps that undo and redo walk through. A step is one command: what it did to the pending
// rows, in order, and the active item, its elapsed data and the memo as they stood before and
// after. It holds only what the command touched, so that a step on a long list stays small and
// taking it back costs what the command cost; only a command that replaced the whole list keeps
// the rows it replaced.
class UndoHistory
{
public:
    // The oldest step goes once there are more.
    static constexpr int capacity = 100;

    struct Edit
    {
        enum class Kind
        {
            Insert,
            Remove,
            // Text and elapsed value of one row.
            Set,
            Swap,
            // All rows at once: `rows` holds whichever list is not in the store right now.
            Replace
        };
        Kind kind = Kind::Insert;
        int row = 0;
        // Swap: the row swapped with `row`.
        int other = 0;
        // Remove, Set: the row as it was; Insert, Set: as it became.
        PendingItemsModel::Row before;
        PendingItemsModel::Row after;
        std::unique_ptr<PendingItemsModel::Contents> rows;

        static Edit inserted(int row, PendingItemsModel::Row item);
        static Edit removed(int row, PendingItemsModel::Row item);
        static Edit rewritten(int row, PendingItemsModel::Row was, PendingItemsModel::Row now);
        static Edit swapped(int first, int second);
        // Keeps the rows that were replaced.
        static Edit replaced(PendingItemsModel::Contents &&rows);
    };

    struct Scalars
    {
        QString active;
        QString activeElapsed;
        QString activeSince;
        QString memo;
        ItemId activeId;
        bool operator==(const Scalars &) const = default;
    };

    struct Step
    {
        Scalars before;
        Scalars after;
        std::vector<Edit> edits;
        // The active item the step took away was done with, so that a redo tells so again.
        bool completesActive = false;

        // Plays the row edits onto the rows, backwards to undo them or forwards to redo them;
        // `played`, if given, hears of each edit just after it was played.
        using Played = std::function<void(const Edit &edit, bool back)>;
        void replayRows(PendingItemsModel &pending, bool back, const Played &played = {});
        // The row the edits played last brought back or changed, to be shown; -1 for none.
        int rowToShow(bool back) const;
        // Nothing to take back: no row edited and the scalars as they were.
        bool isEmpty() const { return edits.empty() && before == after; }
    };

    // One step of the user's, with the changes the program made of its own accord after it (the
    // alarm's marks). Those are no steps to undo: undo and redo take them back only so that the
    // user's step replays on the rows it was recorded on, and the program makes them anew
    // afterwards.
    struct Entry
    {
        Step command;
        std::vector<Step> followers;
        // On the redo side: how many followers the step below had as this one was undone. The
        // ones it has gained since were made over the undone state and go before a redo.
        std::size_t followersBelow = 0;
    };
    struct Redo
    {
        Entry entry;
        // The program's changes made since the entry was undone, taken off the history; the
        // caller plays them back before it replays the entry.
        std::vector<Step> takenBack;
    };

    // Typing in a box is one step however many keys it takes: consecutive steps typed in the
    // same box merge until another step comes between, a step is undone or redone, or the box
    // says the typing is over.
    enum class Typing
    {
        None,
        Active,
        Memo
    };

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    int undoCount() const { return int(m_undo.size()); }

    // A new step makes the steps undone before it unreachable. Typing that comes back to where
    // it began takes its step away: an undo of it would change nothing the user could see.
    void record(Step &&step, Typing typing);
    // A change the program made of its own accord: it follows the user's last step and leaves
    // the steps undone reachable.
    void follow(Step &&step);
    void endTyping(Typing typing);
    Entry takeUndo();
    Redo takeRedo();
    // The entry back where takeUndo/takeRedo took it from, once it has been replayed.
    void pushUndone(Entry &&entry);
    void pushRedone(Entry &&entry);
    void clear();
    // Every elapsed value the steps would bring back becomes the given one: after all elapsed
    // times were reset (or counted another way), an item brought back starts afresh too.
    void resetElapsed(const QString &pending, const QString &activeElapsed,
                      const QString &activeSince);

private:
    // The followers of the step on top: the ones of the oldest step that is gone when no step is
    // left to undo.
    std::vector<Step> &topFollowers() { return m_undo.empty() ? m_base : m_undo.back().followers; }

    std::deque<Entry> m_undo;
    std::vector<Entry> m_redo;
    std::vector<Step> m_base;
    Typing m_typing = Typing::None;
};
