#include "ScheduleList.h"

#include "CleanItemText.h"
#include "Clock.h"
#include "DateStamp.h"

ScheduleList::ScheduleList(const Clock &clock, QObject *parent)
    : QObject(parent), m_clock(clock), m_identity(ListIdentity::newList())
{
}

void ScheduleList::setActive(const QString &text)
{
    if (m_active == text)
        return;
    m_active = text;
    emit activeChanged(m_active);
}

void ScheduleList::setMemo(const QString &memo)
{
    if (m_memo == memo)
        return;
    m_memo = memo;
    emit memoChanged(m_memo);
}

void ScheduleList::setIdentity(const ListIdentity &identity)
{
    m_identity = identity;
    emit identityChanged(m_identity);
}

bool ScheduleList::hasActiveItem() const
{
    return !CleanItemText(m_active).isEmpty();
}

bool ScheduleList::isExactlyEmpty() const
{
    return m_active.isEmpty() && m_pending.isEmpty();
}

bool ScheduleList::isBlank() const
{
    return !hasActiveItem() && m_pending.isEmpty();
}

QString ScheduleList::currentStamp() const
{
    return DateStamp::compose(m_clock.now());
}

QString ScheduleList::newElapsedValue() const
{
    return m_method == CountingMethod::WhileActive ? QStringLiteral("0") : currentStamp();
}

void ScheduleList::restartActive()
{
    if (m_method == CountingMethod::WhileActive) {
        m_activeElapsed = QStringLiteral("0");
        m_activeSince = currentStamp();
    } else {
        m_activeElapsed = currentStamp();
    }
}

void ScheduleList::bankActive()
{
    if (m_method != CountingMethod::WhileActive)
        return;
    const QDateTime now = m_clock.now();
    const qint64 total =
        DateStamp::leadingNumber(m_activeElapsed) + DateStamp::secondsSince(m_activeSince, now);
    m_activeElapsed = QString::number(total);
    m_activeSince = DateStamp::compose(now);
}

void ScheduleList::takeOver(int row)
{
    m_activeElapsed = m_pending.elapsedAt(row);
    if (m_method == CountingMethod::WhileActive)
        m_activeSince = currentStamp();
}

void ScheduleList::resetAllElapsed()
{
    restartActive();
    m_pending.setAllElapsed(newElapsedValue());
}

PendingItemsModel::Row ScheduleList::activeAsRow() const
{
    return {CleanItemText(m_active), m_activeElapsed};
}

void ScheduleList::placeFirstItem(const QString &text)
{
    setActive(CleanItemText(text));
    restartActive();
}

void ScheduleList::addAtEnd(const QString &text)
{
    m_pending.append({CleanItemText(text), newElapsedValue()});
}

void ScheduleList::insertBefore(int row, const QString &text)
{
    m_pending.insert(row, {CleanItemText(text), newElapsedValue()});
}

void ScheduleList::replaceRow(int row, const QString &text)
{
    m_pending.setText(row, CleanItemText(text));
}

void ScheduleList::removeRow(int row)
{
    m_pending.remove(row);
}

void ScheduleList::swapRows(int first, int second)
{
    m_pending.swap(first, second);
}

void ScheduleList::promote(int row)
{
    if (hasActiveItem()) {
        bankActive();
        m_pending.insert(0, activeAsRow());
        ++row;
    } else if (m_method == CountingMethod::WhileActive) {
        m_activeSince = currentStamp();
    }
    m_activeElapsed = m_pending.elapsedAt(row);
    const QString text = m_pending.textAt(row);
    m_pending.remove(row);
    setActive(text);
}

void ScheduleList::complete()
{
    if (m_pending.isEmpty()) {
        setActive(QString());
        restartActive();
        return;
    }
    bringFirstToActive();
}

void ScheduleList::postpone()
{
    if (!hasActiveItem()) {
        bringFirstToActive();
        return;
    }
    bankActive();
    m_pending.append(activeAsRow());
    bringFirstToActive();
}

void ScheduleList::hold()
{
    if (!hasActiveItem()) {
        bringFirstToActive();
        return;
    }
    bankActive();
    const PendingItemsModel::Row next = m_pending.at(0);
    const PendingItemsModel::Row current = activeAsRow();
    m_pending.setText(0, current.text);
    m_pending.setElapsed(0, current.elapsed);
    m_activeElapsed = next.elapsed;
    if (m_method == CountingMethod::WhileActive)
        m_activeSince = currentStamp();
    setActive(next.text);
}

void ScheduleList::bringFirstToActive()
{
    takeOver(0);
    const QString text = m_pending.textAt(0);
    m_pending.remove(0);
    setActive(text);
}

void ScheduleList::clearAll()
{
    setActive(QString());
    m_pending.reset({});
    restartActive();
}

void ScheduleList::moveActiveToPending()
{
    // Parked even when nothing moves: restoring makes row 0 active all the same.
    m_activeParked = true;
    // A blank active position must not turn into an empty pending row.
    if (!hasActiveItem())
        return;
    bankActive();
    m_pending.insert(0, activeAsRow());
    setActive(QString());
    restartActive();
}

void ScheduleList::restoreActiveFromPending()
{
    m_activeParked = false;
    if (!m_pending.isEmpty())
        bringFirstToActive();
}

void ScheduleList::load(const ListFileData &data)
{
    load(data.active, ItemBlock::fromTexts(data.pending), data.memo);
}

void ScheduleList::load(const QString &active, ItemBlock &&pending, const QString &memo)
{
    // The rows are built once, with their fresh elapsed values.
    restartActive();
    m_pending.adopt(std::move(pending), newElapsedValue());
    setActive(active);
    setMemo(memo);
}
