/*
 * Keeps the dialog's per-item ratings. The shown set is written back into m_rated before every
 * move of the selection and before run. A set equal to the default 3, 3, 3 is removed rather than
 * stored, so unrated items take no room.
 */
#include "core/arrange/ArrangeSession.h"

ArrangeSession::ArrangeSession(int itemCount) : m_itemCount(qMax(itemCount, 0)) {}

void ArrangeSession::select(int index)
{
    if (index < 0 || index >= itemCount())
        return;
    storeShown();
    show(index);
}

void ArrangeSession::previous()
{
    if (m_selected > 0)
        select(m_selected - 1);
}

void ArrangeSession::next()
{
    if (m_selected + 1 < itemCount())
        select(m_selected + 1);
}

void ArrangeSession::rate(AutoArrange::Scale scale, int rating)
{
    if (rating < 1 || rating > 5)
        return;
    m_shown.set(scale, rating);
}

QList<int> ArrangeSession::run()
{
    storeShown();
    QList<AutoArrange::Ratings> ratings(m_itemCount);
    for (auto rated = m_rated.cbegin(); rated != m_rated.cend(); ++rated)
        ratings[rated.key()] = rated.value();
    return AutoArrange::arrangedSources(ratings, m_mode);
}

void ArrangeSession::storeShown()
{
    // Guards the empty list, where m_selected stays 0 but there is no item to store into.
    if (m_selected >= itemCount())
        return;
    if (m_shown == AutoArrange::Ratings())
        m_rated.remove(m_selected);
    else
        m_rated.insert(m_selected, m_shown);
}

void ArrangeSession::show(int index)
{
    m_selected = index;
    m_shown = storedRatings(index);
}
