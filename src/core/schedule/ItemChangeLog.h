#pragma once

#include "core/schedule/ItemChanges.h"
#include "core/storage/ItemId.h"
#include "core/storage/ItemSpans.h"

#include <QString>

#include <vector>

// Hears of every step a change of the schedule takes on its items, in order, and tells at the
// end what the change did to them as a whole. A command takes its items through places on the
// way (the active item is put among the pending rows before another one takes its place), so
// the steps alone would tell of moves and removals that came to nothing: only where each item
// stood at the start and where it stands at the end count. The pending steps are kept as they
// come and sorted once at the end, so a step costs a push and a change of k steps O(k log k).
class ItemChangeLog
{
public:
    // A change begins, with this item (or none) in the active place.
    void begin(ItemId active, const QString &activeText);
    void added(ItemId id);
    void removed(ItemId id, bool completes);
    void rewritten(ItemId id);
    void moved(ItemId id);
    // The pending rows were replaced whole: an item in both moved if its row is another.
    void replaced(const ItemSpans &before, const ItemSpans &after);
    // A list read in took the place of everything.
    void replaceAll() { m_replacedAll = true; }
    // What the change did, ending with this item in the active place; `activeCompletes` tells
    // whether an active item gone from there was done with. The log is empty afterwards.
    ItemChanges finish(ItemId active, const QString &activeText, bool activeCompletes);

private:
    enum class Kind : quint8
    {
        // The item stood in the active place at the start or the end; no step of the rows.
        Active,
        Added,
        Removed,
        Rewritten,
        Moved
    };
    struct Event
    {
        ItemId id;
        Kind kind = Kind::Added;
        bool completes = false;
    };

    std::vector<Event> m_events;
    ItemId m_startActive;
    QString m_startActiveText;
    bool m_replacedAll = false;
};
