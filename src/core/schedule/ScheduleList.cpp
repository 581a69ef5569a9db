#include "core/schedule/ScheduleList.h"

#include "core/common/Clock.h"
#include "core/schedule/CleanItemText.h"
#include "core/schedule/DateStamp.h"

#include <utility>

ScheduleList::Change::Change(ScheduleList &list) : m_list(list)
{
    m_list.beginChange();
}

ScheduleList::Change::~Change()
{
    m_list.endChange();
}

ScheduleList::ScheduleList(const Clock &clock, QObject *parent)
    : QObject(parent), m_clock(clock), m_identity(ListIdentity::newList())
{
}

void ScheduleList::touch()
{
    Q_ASSERT(m_changeDepth > 0);
    m_modified = true;
    ++m_revision;
    m_changeSeen = true;
}

void ScheduleList::endChange()
{
    if (--m_changeDepth == 0 && std::exchange(m_changeSeen, false))
        emit changed();
}

void ScheduleList::markSaved(quint64 composedAt)
{
    if (composedAt == m_revision && std::exchange(m_modified, false))
        emit saved();
}

void ScheduleList::setActive(const QString &text)
{
    if (m_active == text)
        return;
    const Change change(*this);
    assignActive(text);
    touch();
}

void ScheduleList::assignActive(const QString &text)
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
    const Change change(*this);
    m_memo = memo;
    emit memoChanged(m_memo);
    touch();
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
    const Change change(*this);
    setActive(CleanItemText(text));
    restartActive();
}

void ScheduleList::addAtEnd(const QString &text)
{
    const Change change(*this);
    m_pending.append({CleanItemText(text), newElapsedValue()});
    touch();
}

void ScheduleList::insertBefore(int row, const QString &text)
{
    const Change change(*this);
    m_pending.insert(row, {CleanItemText(text), newElapsedValue()});
    touch();
}

void ScheduleList::replaceRow(int row, const QString &text)
{
    const Change change(*this);
    const QString cleaned = CleanItemText(text);
    const bool differs = m_pending.textView(row) != cleaned;
    m_pending.setText(row, cleaned);
    if (differs)
        touch();
}

void ScheduleList::removeRow(int row)
{
    const Change change(*this);
    m_pending.remove(row);
    touch();
}

void ScheduleList::swapRows(int first, int second)
{
    const Change change(*this);
    m_pending.swap(first, second);
    if (first != second)
        touch();
}

void ScheduleList::promote(int row)
{
    const Change change(*this);
    touch();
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
    const Change change(*this);
    if (m_pending.isEmpty()) {
        setActive(QString());
        restartActive();
        return;
    }
    bringFirstToActive();
}

void ScheduleList::postpone()
{
    const Change change(*this);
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
    const Change change(*this);
    if (!hasActiveItem()) {
        bringFirstToActive();
        return;
    }
    touch();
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
    const Change change(*this);
    takeFirstAsActive();
    touch();
}

void ScheduleList::takeFirstAsActive()
{
    takeOver(0);
    const QString text = m_pending.textAt(0);
    m_pending.remove(0);
    assignActive(text);
}

void ScheduleList::clearAll()
{
    const Change change(*this);
    const bool hadRows = !m_pending.isEmpty();
    setActive(QString());
    m_pending.reset({});
    restartActive();
    if (hadRows)
        touch();
}

void ScheduleList::emptyAsNewList()
{
    const Change change(*this);
    setMemo(QString());
    clearAll();
    m_modified = false;
}

bool ScheduleList::reorder(const QList<int> &sources)
{
    const int n = m_pending.size();
    if (sources.size() != n)
        return false;
    std::vector<bool> taken(n, false);
    QList<PendingItemsModel::Row> rows;
    rows.reserve(n);
    bool moved = false;
    for (int row = 0; row < n; ++row) {
        const int source = sources.at(row);
        if (source < 0 || source >= n || taken[source])
            return false;
        taken[source] = true;
        moved = moved || source != row;
        rows.append(m_pending.at(source));
    }
    const Change change(*this);
    m_pending.reset(std::move(rows));
    if (moved)
        touch();
    return true;
}

void ScheduleList::moveActiveToPending()
{
    if (!m_activeParked) {
        // Held open until the item is back, so that the way there and back is not announced
        // as two changes, and what happens in between is announced with the list whole again.
        beginChange();
        m_activeBeforeParking = m_active;
        m_pendingBeforeParking = m_pending.size();
    }
    // Parked even when nothing moves: restoring makes row 0 active all the same.
    m_activeParked = true;
    // A blank active position must not turn into an empty pending row.
    if (!hasActiveItem())
        return;
    bankActive();
    m_pending.insert(0, activeAsRow());
    assignActive(QString());
    restartActive();
}

void ScheduleList::restoreActiveFromPending()
{
    const Change change(*this);
    const bool wasParked = std::exchange(m_activeParked, false);
    const bool moves = !m_pending.isEmpty();
    if (moves)
        takeFirstAsActive();
    if (wasParked ? m_active != m_activeBeforeParking || m_pending.size() != m_pendingBeforeParking
                  : moves)
        touch();
    if (wasParked)
        endChange();
}

void ScheduleList::load(const ListFileData &data)
{
    load(data.active, ItemBlock::fromTexts(data.pending), data.memo);
}

void ScheduleList::load(const QString &active, ItemBlock &&pending, const QString &memo)
{
    const Change change(*this);
    // The rows are built once, with their fresh elapsed values.
    restartActive();
    m_pending.adopt(std::move(pending), newElapsedValue());
    setActive(active);
    setMemo(memo);
    touch();
    m_modified = false;
}

ScheduleSnapshot ScheduleList::snapshot() const
{
    return {m_identity, m_active, m_activeElapsed, m_activeSince, m_memo, m_pending.copyRows()};
}

void ScheduleList::restore(ScheduleSnapshot &&snapshot)
{
    const Change change(*this);
    m_pending.adopt(std::move(snapshot.pending));
    setActive(snapshot.active);
    m_activeElapsed = snapshot.activeElapsed;
    m_activeSince = snapshot.activeSince;
    setMemo(snapshot.memo);
    setIdentity(snapshot.identity);
    touch();
}
