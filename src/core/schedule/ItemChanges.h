#pragma once

#include "core/storage/ItemId.h"

#include <vector>

// What one change of the schedule did to its items, told by their ids, each list in ascending
// order of id. Only what differs between the change's start and its end is told: an item moved
// to the pending rows and back again within the change (a dialog that parked the active item and
// left it as it was) has not moved.
struct ItemChanges
{
    // Items that were not there before: added, inserted, or brought back by undo or redo.
    std::vector<ItemId> added;
    // Items gone because they were done with: the active item completed, or an item the alarm
    // announced and took away.
    std::vector<ItemId> completed;
    // Items gone any other way: deleted, cleared, or taken back by undo.
    std::vector<ItemId> deleted;
    // Items still there whose text is another.
    std::vector<ItemId> rewritten;
    // Items still there that stand elsewhere: between the active place and the pending rows, or
    // swapped or rearranged among the pending rows, where every row that stands at another row
    // than before counts. Rows that only shifted because another row came or went above them
    // are not counted.
    std::vector<ItemId> moved;
    // The whole list was replaced by one read in (or restored): every item before it is gone
    // and every item now is new, and none of them is listed above.
    bool replacedAll = false;

    bool isEmpty() const
    {
        return !replacedAll && added.empty() && completed.empty() && deleted.empty() &&
               rewritten.empty() && moved.empty();
    }
};
