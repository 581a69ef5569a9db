#include "core/arrange/ArrangeSession.h"

ArrangeSession::ArrangeSession(int itemCount) : m_stored(qMax(itemCount, 0)) {}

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
    return AutoArrange::arrangedSources(m_stored, m_mode);
}

void ArrangeSession::storeShown()
{
    if (m_selected < itemCount())
        m_stored[m_selected] = m_shown;
}

void ArrangeSession::show(int index)
{
    m_selected = index;
    m_shown = m_stored.at(index);
}
