#pragma once

#include "core/common/Clock.h"
#include "core/schedule/DateStamp.h"

// A clock the test sets and advances.
class FakeClock : public Clock
{
public:
    explicit FakeClock(const QDateTime &start = QDateTime(QDate(2026, 12, 13), QTime(9, 0, 0)))
        : m_now(start)
    {
    }
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &moment) { m_now = moment; }
    void advance(qint64 seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now;
};

// The date stamp the program writes at the clock's present moment.
inline QString stamp(const FakeClock &clock)
{
    return DateStamp::compose(clock.now());
}
