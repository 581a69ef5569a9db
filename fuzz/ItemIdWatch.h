#pragma once

#include "core/schedule/CleanItemText.h"
#include "core/schedule/ScheduleList.h"

#include <QObject>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

// Follows the ids of a schedule's items from one change to the next and holds what each change
// tells of them against what the items show: the ids told new are exactly the ones that were not
// there before, the ids told gone exactly the ones no longer there, and an item whose text is
// another was told rewritten. At every moment each item has an id of its own, the active item
// none while its text cleans to nothing, and every pending row is found by its id.
class ItemIdWatch
{
public:
    explicit ItemIdWatch(ScheduleList &schedule) : m_schedule(schedule), m_items(read())
    {
        QObject::connect(&schedule, &ScheduleList::itemsChanged,
                         [this](const ItemChanges &changes) { told(changes); });
    }

    // Ids as they stand now: the active item's (or none), then the pending rows' in order.
    std::vector<ItemId> places() const
    {
        std::vector<ItemId> result{m_schedule.activeId()};
        for (int row = 0; row < m_schedule.pendingCount(); ++row)
            result.push_back(m_schedule.pendingId(row));
        return result;
    }

    // Between changes the items stay as the last one left them. Returns whether any item came
    // or went since the last call.
    bool settle()
    {
        if (!sameItems(m_items, read()))
            fail("items changed without a change telling of them");
        return std::exchange(m_cameOrWent, false);
    }

    [[noreturn]] static void fail(const char *what)
    {
        std::fprintf(stderr, "item ids: %s\n", what);
        std::abort();
    }

private:
    struct Item
    {
        ItemId id;
        QString text;
    };

    static bool sameItems(const std::vector<Item> &a, const std::vector<Item> &b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Item &x, const Item &y) {
            return x.id == y.id && x.text == y.text;
        });
    }

    static std::vector<ItemId> idsOf(const std::vector<Item> &items)
    {
        std::vector<ItemId> ids;
        for (const Item &item : items)
            ids.push_back(item.id);
        return ids;
    }

    // By id.
    std::vector<Item> read() const
    {
        std::vector<Item> items;
        const ItemId active = m_schedule.activeId();
        if (m_schedule.hasActiveItem() != active.isValid())
            fail("the active item and its id disagree");
        if (active.isValid()) {
            items.push_back({active, CleanItemText(m_schedule.active())});
            if (m_schedule.pendingRowOf(active) != -1)
                fail("the active item's id is found among the pending rows");
        }
        for (int row = 0; row < m_schedule.pendingCount(); ++row) {
            const ItemId id = m_schedule.pendingId(row);
            if (!id.isValid())
                fail("a pending row without an id");
            if (m_schedule.pendingRowOf(id) != row)
                fail("a pending row not found by its id");
            items.push_back({id, m_schedule.pendingText(row)});
        }
        std::sort(items.begin(), items.end(),
                  [](const Item &a, const Item &b) { return a.id < b.id; });
        const auto same = [](const Item &a, const Item &b) { return a.id == b.id; };
        if (std::adjacent_find(items.begin(), items.end(), same) != items.end())
            fail("two items with the same id");
        return items;
    }

    void told(const ItemChanges &changes)
    {
        std::vector<Item> now = read();
        const std::vector<ItemId> was = idsOf(m_items);
        const std::vector<ItemId> is = idsOf(now);
        std::vector<ItemId> kept;
        std::set_intersection(was.begin(), was.end(), is.begin(), is.end(),
                              std::back_inserter(kept));
        if (changes.replacedAll) {
            if (!kept.empty())
                fail("an item outlived the list it was in");
        } else {
            std::vector<ItemId> came;
            std::set_difference(is.begin(), is.end(), was.begin(), was.end(),
                                std::back_inserter(came));
            std::vector<ItemId> went;
            std::set_difference(was.begin(), was.end(), is.begin(), is.end(),
                                std::back_inserter(went));
            std::vector<ItemId> toldGone;
            std::merge(changes.completed.begin(), changes.completed.end(), changes.deleted.begin(),
                       changes.deleted.end(), std::back_inserter(toldGone));
            if (came != changes.added)
                fail("the items told added are not the new ones");
            if (went != toldGone)
                fail("the items told gone are not the ones gone");
            for (const std::vector<ItemId> *told : {&changes.rewritten, &changes.moved}) {
                if (!std::includes(kept.begin(), kept.end(), told->begin(), told->end()))
                    fail("an item told rewritten or moved is not there before and after");
            }
            auto before = m_items.begin();
            for (const Item &item : now) {
                while (before != m_items.end() && before->id < item.id)
                    ++before;
                if (before != m_items.end() && before->id == item.id && before->text != item.text &&
                    !std::binary_search(changes.rewritten.begin(), changes.rewritten.end(),
                                        item.id))
                    fail("an item's text changed and it was not told rewritten");
            }
        }
        m_cameOrWent = m_cameOrWent || changes.replacedAll || kept.size() != was.size() ||
                       kept.size() != is.size();
        m_items = std::move(now);
    }

    const ScheduleList &m_schedule;
    std::vector<Item> m_items;
    bool m_cameOrWent = false;
};
