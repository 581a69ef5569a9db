#pragma once

#include "core/arrange/AutoArrange.h"

#include <QHash>
#include <QList>

// What the auto-arrange dialog remembers while it is open: one stored rating set per item, the
// ratings on show (which may be changed without being stored yet), the selected item and the
// weighting. The dialog's list, labels and buttons only mirror this state.
//
// Shown ratings are stored into their item only when the selection moves away from it or the
// arrangement runs, so a change followed by 実行 still counts. Only ratings other than 3, 3, 3
// take room: a list of a million items opens the dialog without a record for each.
class ArrangeSession
{
public:
    // Every item starts at 3, 3, 3 with the first item selected and the recommended weighting.
    explicit ArrangeSession(int itemCount);

    int itemCount() const { return m_itemCount; }
    int selectedIndex() const { return m_selected; }
    AutoArrange::Ratings shownRatings() const { return m_shown; }
    AutoArrange::Ratings storedRatings(int index) const { return m_rated.value(index); }
    AutoArrange::Mode mode() const { return m_mode; }

    void setMode(AutoArrange::Mode mode) { m_mode = mode; }

    // A click on an item of the list; an index outside the list is ignored.
    void select(int index);
    // 前へ and 次へ: one item up or down, never wrapping around. At either end nothing changes,
    // the unsaved shown ratings included.
    void previous();
    void next();
    // A click on a rating label: the shown rating of that scale, 1 to 5; anything else is ignored.
    void rate(AutoArrange::Scale scale, int rating);

    // 実行: stores the shown ratings and returns the items' source indices in their new order,
    // ready for AutoArrange::reorder.
    QList<int> run();

private:
    void storeShown();
    void show(int index);

    int m_itemCount = 0;
    // The items rated otherwise than 3, 3, 3, by index.
    QHash<int, AutoArrange::Ratings> m_rated;
    AutoArrange::Ratings m_shown;
    int m_selected = 0;
    AutoArrange::Mode m_mode = AutoArrange::Mode::DeadlineWeighted;
};
