/*
 * Records the steps of one change of the schedule as they come, then reduces them in finish to
 * where each item stood at the start and at the end. begin opens each change. added, removed,
 * rewritten, moved and replaced append events. replaceAll makes finish report only a whole
 * replacement. finish sorts the events by id, folds each id's run into one verdict and empties the
 * log for the next begin, so every result list comes out in ascending id order.
 */
#include "core/schedule/ItemChangeLog.h"

#include <algorithm>

namespace {

// A change of the whole of a long list leaves megabytes behind that the next small command does
// not need.
template <typename Event> void forget(std::vector<Event> &events)
{
    // Swapping with an empty vector gives the memory back; a small vector keeps its capacity for
    // the next change.
    if (events.capacity() > 4096)
        std::vector<Event>().swap(events);
    else
        events.clear();
}

} // namespace

void ItemChangeLog::begin(ItemId active, const QString &activeText)
{
    // Events left by a change that was never finished are dropped here.
    m_events.clear();
    m_startActive = active;
    m_startActiveText = activeText;
    m_replacedAll = false;
}

void ItemChangeLog::added(ItemId id)
{
    m_events.push_back({id, Kind::Added, false});
}

void ItemChangeLog::removed(ItemId id, bool completes)
{
    m_events.push_back({id, Kind::Removed, completes});
}

void ItemChangeLog::rewritten(ItemId id)
{
    m_events.push_back({id, Kind::Rewritten, false});
}

void ItemChangeLog::moved(ItemId id)
{
    m_events.push_back({id, Kind::Moved, false});
}

void ItemChangeLog::replaced(const ItemSpans &before, const ItemSpans &after)
{
    struct IdRow
    {
        ItemId id;
        std::size_t row = 0;
    };
    // Each side is sorted by id with its row index, so the two can be walked in step like a merge.
    const auto byId = [](const ItemSpans &rows) {
        std::vector<IdRow> result;
        result.reserve(rows.size());
        std::size_t row = 0;
        for (const ItemSpan &span : rows)
            result.push_back({span.id, row++});
        std::sort(result.begin(), result.end(),
                  [](const IdRow &a, const IdRow &b) { return a.id < b.id; });
        return result;
    };
    const std::vector<IdRow> was = byId(before);
    const std::vector<IdRow> now = byId(after);
    auto a = was.begin();
    auto b = now.begin();
    while (a != was.end() || b != now.end()) {
        // An id only in before is logged as removed but not completed; an id only in after is
        // logged as added; an id in both is logged as moved only when its row index differs. For
        // before [A,B,C] and after [B,C], A is removed, and B and C stand at rows 0 and 1 instead
        // of 1 and 2, so both are logged as moved.
        if (b == now.end() || (a != was.end() && a->id < b->id)) {
            removed((a++)->id, false);
        } else if (a == was.end() || b->id < a->id) {
            added((b++)->id);
        } else {
            if (a->row != b->row)
                moved(a->id);
            ++a;
            ++b;
        }
    }
}

ItemChanges ItemChangeLog::finish(ItemId active, const QString &activeText, bool activeCompletes)
{
    ItemChanges changes;
    // With a whole replacement no item is reported one by one, and the events gathered so far are
    // discarded.
    if (m_replacedAll) {
        changes.replacedAll = true;
        forget(m_events);
        m_replacedAll = false;
        return changes;
    }
    // The Active markers give the items at the two ends of the active place a group of their own,
    // even when no row step names them.
    for (const ItemId id : {m_startActive, active}) {
        if (id.isValid())
            m_events.push_back({id, Kind::Active, false});
    }
    // By id, each item's steps still in the order they came.
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const Event &a, const Event &b) { return a.id < b.id; });
    for (auto group = m_events.begin(); group != m_events.end();) {
        const ItemId id = group->id;
        const auto end = std::find_if(group, m_events.end(),
                                      [id](const Event &event) { return event.id != id; });
        const Event *firstRowStep = nullptr;
        const Event *lastRowStep = nullptr;
        bool movedAmongRows = false;
        bool removedFromRows = false;
        bool rewritten = false;
        for (auto event = group; event != end; ++event) {
            if (event->kind == Kind::Active)
                continue;
            if (!firstRowStep)
                firstRowStep = &*event;
            lastRowStep = &*event;
            movedAmongRows = movedAmongRows || event->kind == Kind::Moved;
            removedFromRows = removedFromRows || event->kind == Kind::Removed;
            rewritten = rewritten || event->kind == Kind::Rewritten;
        }
        group = end;
        // An item is among the rows at most once whenever a change begins or ends, so its first
        // step tells whether it was there and its last whether it still is.
        const bool inRowsBefore = firstRowStep && firstRowStep->kind != Kind::Added;
        const bool inRowsAfter = lastRowStep && lastRowStep->kind != Kind::Removed;
        const bool activeBefore = id == m_startActive;
        const bool activeAfter = id == active;
        // Worked case: item X is active at the start, is Added to the rows, then Removed from them
        // and is active again at the end. Its first row step is Added, so inRowsBefore is false;
        // its last is Removed, so inRowsAfter is false; before and after are both true,
        // activeBefore equals activeAfter, and removedFromRows does not count without
        // inRowsBefore, so X is neither moved nor removed.
        const bool before = inRowsBefore || activeBefore;
        const bool after = inRowsAfter || activeAfter;
        if (!before && after) {
            changes.added.push_back(id);
        } else if (before && !after) {
            // An item that left through the rows takes the flag of its last removal; one that left
            // the active place takes activeCompletes.
            const bool completes = lastRowStep && lastRowStep->kind == Kind::Removed
                                       ? lastRowStep->completes
                                       : activeCompletes;
            (completes ? changes.completed : changes.deleted).push_back(id);
        } else if (before && after) {
            // Taken out of the rows and put back into them is a move too: it comes back wherever
            // the step puts it.
            if (activeBefore != activeAfter || movedAmongRows ||
                (inRowsBefore && inRowsAfter && removedFromRows))
                changes.moved.push_back(id);
            // Text is compared only for an item active at both ends; a change to a row's text is
            // known only from its Rewritten steps.
            if (rewritten || (activeBefore && activeAfter && activeText != m_startActiveText))
                changes.rewritten.push_back(id);
        }
    }
    forget(m_events);
    return changes;
}
