#pragma once

#include "core/common/Clock.h"

#include <QDateTime>

// The present as the fuzz input sets it; it only moves forward.
class FuzzClock : public Clock
{
public:
    explicit FuzzClock(const QDateTime &start) : m_now(start) {}

    QDateTime now() const override { return m_now; }
    void advance(qint64 seconds) { m_now = m_now.addSecs(seconds); }
    // To the next moment, from now on, whose time of day is the given one.
    void advanceTo(const QTime &time)
    {
        QDateTime next(m_now.date(), time);
        if (next < m_now)
            next = QDateTime(m_now.date().addDays(1), time);
        m_now = next;
    }

private:
    QDateTime m_now;
};
