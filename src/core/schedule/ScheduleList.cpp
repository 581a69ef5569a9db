/*
 * Carries out every change to the schedule so that each command becomes one announced change and,
 * for the user's commands, one undo step. Change objects nest: beginChange and endChange count the
 * depth, the outermost one opens a step (startStep snapshots the scalars and clears the edits),
 * and the last one to close turns the collected edits into an UndoHistory step before emitting
 * itemsChanged, changed and commandApplied. The pending-row helpers both tell m_itemLog what
 * became of each item id and note an Edit for the step being collected. Undo and redo replay steps
 * with m_replaying set, so nothing is collected, and then remake applies the program's own changes
 * again by text as a new program step. Elapsed data follows the counting method: WhileActive keeps
 * a seconds total plus a since-stamp, while the other method keeps a stamp as the value itself.
 */
#include "core/schedule/ScheduleList.h"

#include "core/common/Clock.h"
#include "core/schedule/CleanItemText.h"
#include "core/schedule/DateStamp.h"

#include <optional>
#include <utility>

ScheduleList::Change::Change(ScheduleList &list, Origin origin) : m_list(list)
{
    // Only the outermost Change's origin counts; a nested one just raises the depth.
    m_list.beginChange(origin);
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
    // Only valid inside a Change; endChange emits signals and records a step only if some touch
    // happened since the outermost change began.
    Q_ASSERT(m_changeDepth > 0);
    m_modified = true;
    ++m_revision;
    m_changeSeen = true;
}

void ScheduleList::beginChange(Origin origin)
{
    // The item log starts from the active item as it stood before the outermost change.
    if (m_changeDepth == 0) {
        m_itemLog.begin(m_activeId, m_active);
        // The alarm takes away only what it has announced.
        m_activeCompletes = origin == Origin::Program;
    }
    // The post-increment leaves the first call comparing 0 > 0, so only the outermost change
    // starts a step, and never while replaying, which runs with nothing collected.
    if (m_changeDepth++ > 0 || m_replaying)
        return;
    startStep(origin);
}

void ScheduleList::startStep(Origin origin)
{
    m_collecting = true;
    m_stepBefore = scalars();
    m_stepEdits.clear();
    m_stepTyping = UndoHistory::Typing::None;
    m_stepOrigin = origin;
}

void ScheduleList::endChange()
{
    if (--m_changeDepth > 0)
        return;
    // Reset here so the next outermost change starts unseen.
    const bool seen = std::exchange(m_changeSeen, false);
    // Read before m_replaying and m_stepOrigin are reset below.
    const bool byUser = !m_replaying && m_stepOrigin == Origin::User;
    // m_collecting is false during a replay or after beginNewHistory, so no step is recorded then.
    if (std::exchange(m_collecting, false) && seen) {
        UndoHistory::Step step{std::move(m_stepBefore), scalars(), std::move(m_stepEdits),
                               m_activeCompletes};
        // A program step is attached behind the user's last step rather than becoming a step of
        // its own; user steps carry the typing kind so keys typed in a row merge.
        if (m_stepOrigin == Origin::Program)
            m_history.follow(std::move(step));
        else
            m_history.record(std::move(step), m_stepTyping);
    }
    m_stepEdits.clear();
    m_replaying = false;
    m_stepOrigin = Origin::User;
    // The log is finished even for a change that touched nothing, pairing the begin made at depth
    // 0.
    ItemChanges items = m_itemLog.finish(m_activeId, m_active, m_activeCompletes);
    if (seen) {
        m_lastItemChanges = std::move(items);
        emit itemsChanged(m_lastItemChanges);
        emit changed();
    }
    // Undo and redo reach here with byUser false and emit commandApplied themselves.
    if (seen && byUser)
        emit commandApplied();
}

UndoHistory::Scalars ScheduleList::scalars() const
{
    return {m_active, m_activeElapsed, m_activeSince, m_memo, m_activeId};
}

void ScheduleList::note(UndoHistory::Edit &&edit)
{
    // Edits are dropped when nothing is being collected.
    if (m_collecting)
        m_stepEdits.push_back(std::move(edit));
}

void ScheduleList::insertPending(int row, const PendingItemsModel::Row &item)
{
    PendingItemsModel::Row stored = item;
    // A row without an id gets a fresh one, so the log entry and the edit name the same item.
    if (!stored.id.isValid())
        stored.id = ItemId::issue();
    m_pending.insert(row, stored);
    m_itemLog.added(stored.id);
    note(UndoHistory::Edit::inserted(row, std::move(stored)));
}

void ScheduleList::noteRemoval(int row)
{
    // Must run before the row goes: it reads the row's id and contents. A removal by the program
    // marks the item as done with rather than deleted.
    m_itemLog.removed(m_pending.idAt(row), m_stepOrigin == Origin::Program);
    PendingItemsModel::Row gone;
    // The full row is copied only when a step will keep it; otherwise note discards the empty one.
    if (m_collecting)
        gone = m_pending.at(row);
    note(UndoHistory::Edit::removed(row, std::move(gone)));
}

void ScheduleList::removePending(int row)
{
    noteRemoval(row);
    m_pending.remove(row);
}

void ScheduleList::removePendingRows(const std::vector<int> &rows)
{
    // As removals from the bottom up, each at a row the ones before it have not moved: undone
    // in reverse, every row comes back where it was.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        noteRemoval(*row);
    // Example: [a,b,c,d] with rows {1,3} notes row 3 then row 1; undoing reinserts b at 1, then d
    // at 3.
    m_pending.removeRows(rows);
}

void ScheduleList::setPendingRow(int row, const PendingItemsModel::Row &item)
{
    // setRow hands back the old row; the stored id is read back from the model, since callers such
    // as replaceRow pass none.
    PendingItemsModel::Row was = m_pending.setRow(row, item);
    PendingItemsModel::Row now = item;
    now.id = m_pending.idAt(row);
    // A different id (hold puts the active item into row 0) is a removal plus an addition; the
    // same id with new text is a rewrite.
    if (was.id != now.id) {
        m_itemLog.removed(was.id, m_stepOrigin == Origin::Program);
        m_itemLog.added(now.id);
    } else if (was.text != now.text) {
        m_itemLog.rewritten(now.id);
    }
    note(UndoHistory::Edit::rewritten(row, std::move(was), std::move(now)));
}

void ScheduleList::swapPending(int first, int second)
{
    m_pending.swap(first, second);
    // Logged after the swap, by the ids now standing at both rows.
    m_itemLog.moved(m_pending.idAt(first));
    m_itemLog.moved(m_pending.idAt(second));
    note(UndoHistory::Edit::swapped(first, second));
}

void ScheduleList::resetPending(const QList<PendingItemsModel::Row> &rows)
{
    PendingItemsModel::Contents replaced = m_pending.reset(rows);
    m_itemLog.replaced(replaced.rows, m_pending.spans());
    // The old rows, store and all, rather than a copy of them.
    if (m_collecting)
        note(UndoHistory::Edit::replaced(std::move(replaced)));
}

void ScheduleList::markSaved(quint64 composedAt)
{
    // A save composed at revision 5 while an alarm has raised it to 6 leaves the list modified;
    // saved is emitted only when the flag actually drops.
    if (composedAt == m_revision && std::exchange(m_modified, false))
        emit saved();
    // Typing after a save is not the same step as the typing before it.
    m_history.endTyping(UndoHistory::Typing::Active);
    m_history.endTyping(UndoHistory::Typing::Memo);
}

void ScheduleList::setActive(const QString &text)
{
    // Returning before the Change opens makes an unchanged text no change at all.
    if (m_active == text)
        return;
    const Change change(*this);
    assignActive(text);
    touch();
}

void ScheduleList::assignActive(const QString &text, ItemId id)
{
    // The id is settled even when the text is unchanged, so promote and hold hand the item's own
    // id to the active position.
    if (CleanItemText(text).isEmpty())
        m_activeId = ItemId();
    else if (id.isValid())
        m_activeId = id;
    else if (!m_activeId.isValid())
        m_activeId = ItemId::issue();
    if (m_active == text)
        return;
    m_active = text;
    emit activeChanged(m_active);
}

void ScheduleList::renewActive(const QString &text)
{
    // With the id cleared, assignActive issues a new one unless the text cleans to nothing.
    m_activeId = ItemId();
    assignActive(text);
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
    // WhileActive counts seconds from "0"; the other method records the starting moment as a
    // stamp.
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
    // Under the other method the stamp stays as it is, marking when the item started.
    if (m_method != CountingMethod::WhileActive)
        return;
    const QDateTime now = m_clock.now();
    // Example: elapsed "120" and a since-stamp 30 seconds ago give "150", and since moves to now
    // so those 30 seconds are not counted twice.
    const qint64 total =
        DateStamp::leadingNumber(m_activeElapsed) + DateStamp::secondsSince(m_activeSince, now);
    m_activeElapsed = QString::number(total);
    m_activeSince = DateStamp::compose(now);
}

void ScheduleList::takeOver(int row)
{
    // Copies the row's value only; the row itself stays.
    m_activeElapsed = m_pending.elapsedAt(row);
    if (m_method == CountingMethod::WhileActive)
        m_activeSince = currentStamp();
}

void ScheduleList::resetAllElapsed()
{
    restartActive();
    m_pending.setAllElapsed(newElapsedValue());
    // The history gets the fresh values too; replay writes an elapsed value only when the step
    // itself changed it.
    m_history.resetElapsed(newElapsedValue(), m_activeElapsed, m_activeSince);
}

PendingItemsModel::Row ScheduleList::activeAsRow() const
{
    return {CleanItemText(m_active), m_activeElapsed, m_activeId};
}

void ScheduleList::placeFirstItem(const QString &text)
{
    const Change change(*this);
    // setActive nests inside this Change and touches only if the text differs; the elapsed data
    // restarts either way.
    setActive(CleanItemText(text));
    restartActive();
}

void ScheduleList::addAtEnd(const QString &text)
{
    const Change change(*this);
    // The empty id lets insertPending issue one.
    insertPending(m_pending.size(), {CleanItemText(text), newElapsedValue(), {}});
    touch();
}

void ScheduleList::insertBefore(int row, const QString &text)
{
    const Change change(*this);
    insertPending(row, {CleanItemText(text), newElapsedValue(), {}});
    touch();
}

void ScheduleList::replaceRow(int row, const QString &text)
{
    // Opened before the comparison, so an unchanged row makes an empty change that emits nothing.
    const Change change(*this);
    const QString cleaned = CleanItemText(text);
    if (m_pending.textView(row) == cleaned)
        return;
    setPendingRow(row, {cleaned, m_pending.elapsedAt(row), {}});
    touch();
}

void ScheduleList::removeRow(int row)
{
    const Change change(*this);
    removePending(row);
    touch();
}

void ScheduleList::removeRows(const std::vector<int> &rows)
{
    const Change change(*this);
    // An empty list returns without touch, so nothing is announced.
    if (rows.empty())
        return;
    removePendingRows(rows);
    touch();
}

void ScheduleList::swapRows(int first, int second)
{
    const Change change(*this);
    if (first == second)
        return;
    swapPending(first, second);
    touch();
}

void ScheduleList::promote(int row)
{
    const Change change(*this);
    // The active item is banked and put in row 0, pushing the target down by one: promote(2) with
    // an active item takes the item now at row 3.
    touch();
    if (hasActiveItem()) {
        bankActive();
        insertPending(0, activeAsRow());
        ++row;
    } else if (m_method == CountingMethod::WhileActive) {
        // With no active item, WhileActive timing starts now for the item being promoted.
        m_activeSince = currentStamp();
    }
    m_activeElapsed = m_pending.elapsedAt(row);
    const QString text = m_pending.textAt(row);
    const ItemId id = m_pending.idAt(row);
    // Text and id are read first; removing the row drops them.
    removePending(row);
    assignActive(text, id);
}

void ScheduleList::complete()
{
    const Change change(*this);
    // The active item that leaves here counts as done with, not deleted.
    m_activeCompletes = true;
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
    // The active item goes to the end with its banked total; with no pending rows it is then taken
    // straight back as active.
    bankActive();
    insertPending(m_pending.size(), activeAsRow());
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
    // The active item and row 0 trade places: the active one is written into row 0, logged as
    // remove and add since the ids differ, and row 0's item becomes active with its own elapsed
    // value.
    const PendingItemsModel::Row next = m_pending.at(0);
    const PendingItemsModel::Row current = activeAsRow();
    setPendingRow(0, current);
    m_activeElapsed = next.elapsed;
    if (m_method == CountingMethod::WhileActive)
        m_activeSince = currentStamp();
    assignActive(next.text, next.id);
}

void ScheduleList::bringFirstToActive()
{
    // Its own Change so it can run alone or nested inside another command.
    const Change change(*this);
    takeFirstAsActive();
    touch();
}

void ScheduleList::takeFirstAsActive()
{
    // Text and id are read before removePending drops the row.
    takeOver(0);
    const QString text = m_pending.textAt(0);
    const ItemId id = m_pending.idAt(0);
    removePending(0);
    assignActive(text, id);
}

void ScheduleList::clearAll()
{
    const Change change(*this);
    // setActive touches on its own when the text changes, so touch here is needed only when rows
    // went.
    const bool hadRows = !m_pending.isEmpty();
    setActive(QString());
    if (hadRows)
        resetPending({});
    restartActive();
    if (hadRows)
        touch();
}

void ScheduleList::emptyAsNewList()
{
    const Change change(*this);
    setMemo(QString());
    clearAll();
    // Cleared inside the outer Change, after the nested steps; the revision still rises, and
    // changed is still announced.
    m_modified = false;
}

bool ScheduleList::reorder(const QList<int> &sources)
{
    // Example: sources {2,0,1} turn [a,b,c] into [c,a,b]; {0,0,1} returns false with nothing
    // changed.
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
    // An identity order succeeds without opening any change.
    if (!moved)
        return true;
    // Opened only after validation, so a refused order announces nothing.
    const Change change(*this);
    resetPending(rows);
    touch();
    return true;
}

void ScheduleList::moveActiveToPending()
{
    // A second park before the restore opens no second change and keeps the first remembered
    // state.
    if (!m_activeParked) {
        // Held open until the item is back, so that the way there and back is not announced
        // as two changes, and what happens in between is announced with the list whole again.
        beginChange(Origin::User);
        m_activeBeforeParking = m_active;
        m_pendingBeforeParking = m_pending.size();
    }
    // Parked even when nothing moves: restoring makes row 0 active all the same.
    m_activeParked = true;
    // A blank active position must not turn into an empty pending row.
    if (!hasActiveItem())
        return;
    // The item goes to row 0 with its total banked; the active position is cleared and its elapsed
    // data restarted.
    bankActive();
    insertPending(0, activeAsRow());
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
    // After parking, a touch is needed only if the active text or pending count differs from
    // before, e.g. active "a" with three rows restored to the same: no touch of its own.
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
    renewActive(active);
    m_itemLog.replaceAll();
    setMemo(memo);
    touch();
    // Cleared after touch: the revision still rises and changed is still announced.
    m_modified = false;
    // A list read in begins its own history; not even this change is a step.
    beginNewHistory();
}

void ScheduleList::beginNewHistory()
{
    m_history.clear();
    // Inside an open change this stops its step from being recorded.
    m_collecting = false;
    m_stepEdits.clear();
}

void ScheduleList::typeActive(const QString &text)
{
    if (m_active == text)
        return;
    const Change change(*this);
    // Depth 1 means this is the outermost change; nested in a command, typing keeps that command's
    // step kind.
    if (m_changeDepth == 1)
        m_stepTyping = UndoHistory::Typing::Active;
    assignActive(text);
    touch();
}

void ScheduleList::typeMemo(const QString &memo)
{
    if (m_memo == memo)
        return;
    const Change change(*this);
    if (m_changeDepth == 1)
        m_stepTyping = UndoHistory::Typing::Memo;
    // setMemo nests its own Change and touches.
    setMemo(memo);
}

std::vector<ScheduleList::Remade>
ScheduleList::remadeItems(const std::vector<UndoHistory::Step> &steps)
{
    std::vector<Remade> items;
    for (const UndoHistory::Step &step : steps) {
        // Only text changes are collected: the active text (row unused), rewritten rows and
        // removed rows; inserts and swaps are skipped.
        if (step.before.active != step.after.active)
            items.push_back({step.before.active, step.after.active, true, 0});
        for (const UndoHistory::Edit &edit : step.edits) {
            if (edit.kind == UndoHistory::Edit::Kind::Set)
                items.push_back({edit.before.text, edit.after.text, false, edit.row});
            else if (edit.kind == UndoHistory::Edit::Kind::Remove)
                items.push_back({edit.before.text, std::nullopt, false, edit.row});
        }
    }
    return items;
}

ScheduleList::Replayed ScheduleList::undo()
{
    // Refused inside an open change or with nothing to undo; the default Replayed has done false
    // and row -1.
    if (m_changeDepth > 0 || !m_history.canUndo())
        return {};
    UndoHistory::Entry entry = m_history.takeUndo();
    int row = -1;
    {
        // Set before the Change opens, so beginChange starts no step to collect.
        m_replaying = true;
        const Change change(*this);
        // The program's followers are taken back newest first, then the command itself.
        for (auto follower = entry.followers.rbegin(); follower != entry.followers.rend();
             ++follower)
            replay(*follower, true);
        row = replay(entry.command, true);
        std::vector<Remade> items = remadeItems(entry.followers);
        m_history.pushUndone(std::move(entry));
        // The followers' changes are made again by text over the restored rows, as a new program
        // step.
        remake(items);
    }
    emit commandApplied();
    return {true, row};
}

ScheduleList::Replayed ScheduleList::redo()
{
    if (m_changeDepth > 0 || !m_history.canRedo())
        return {};
    UndoHistory::Redo redo = m_history.takeRedo();
    int row = -1;
    {
        m_replaying = true;
        const Change change(*this);
        // The taken-back steps are undone newest first, the command is replayed forwards, its own
        // followers are replayed as the program's, and the taken-back changes are then made again
        // by text.
        for (auto follower = redo.takenBack.rbegin(); follower != redo.takenBack.rend(); ++follower)
            replay(*follower, true);
        row = replay(redo.entry.command, false);
        for (UndoHistory::Step &follower : redo.entry.followers)
            replay(follower, false, Origin::Program);
        m_history.pushRedone(std::move(redo.entry));
        remake(remadeItems(redo.takenBack));
    }
    emit commandApplied();
    return {true, row};
}

int ScheduleList::replay(UndoHistory::Step &step, bool back, Origin origin)
{
    // Runs inside a Change that collects nothing, as undo and redo arrange.
    Q_ASSERT(m_changeDepth > 0 && !m_collecting);
    m_replayOrigin = origin;
    // Going forwards, the step's completion of the active item applies again.
    if (!back && step.completesActive)
        m_activeCompletes = true;
    step.replayRows(m_pending, back, [this](const UndoHistory::Edit &edit, bool backwards) {
        logReplayed(edit, backwards);
    });
    // Only what the step itself changed: an elapsed time reset since stays reset.
    const UndoHistory::Scalars &from = back ? step.after : step.before;
    const UndoHistory::Scalars &to = back ? step.before : step.after;
    if (from.active != to.active || from.activeId != to.activeId)
        assignActive(to.active, to.activeId);
    if (from.activeElapsed != to.activeElapsed)
        m_activeElapsed = to.activeElapsed;
    if (from.activeSince != to.activeSince)
        m_activeSince = to.activeSince;
    if (from.memo != to.memo) {
        m_memo = to.memo;
        emit memoChanged(m_memo);
    }
    m_replayOrigin = Origin::User;
    // Even a replay that changes nothing counts as a change.
    touch();
    return step.rowToShow(back);
}

void ScheduleList::logReplayed(const UndoHistory::Edit &edit, bool back)
{
    using Kind = UndoHistory::Edit::Kind;
    switch (edit.kind) {
    case Kind::Insert:
        // Backwards, an insertion is a removal and a removal an addition; only a forward removal
        // by the program counts as done with.
        if (back)
            m_itemLog.removed(edit.after.id, false);
        else
            m_itemLog.added(edit.after.id);
        break;
    case Kind::Remove:
        if (back)
            m_itemLog.added(edit.before.id);
        else
            m_itemLog.removed(edit.before.id, m_replayOrigin == Origin::Program);
        break;
    case Kind::Set: {
        const PendingItemsModel::Row &was = back ? edit.after : edit.before;
        const PendingItemsModel::Row &now = back ? edit.before : edit.after;
        if (was.id != now.id) {
            m_itemLog.removed(was.id, false);
            m_itemLog.added(now.id);
        } else if (was.text != now.text) {
            m_itemLog.rewritten(now.id);
        }
        break;
    }
    case Kind::Swap:
        // Read by the ids now standing at both rows.
        m_itemLog.moved(m_pending.idAt(edit.row));
        m_itemLog.moved(m_pending.idAt(edit.other));
        break;
    case Kind::Replace:
        // The rows just replaced are the ones the edit keeps now.
        m_itemLog.replaced(edit.rows->rows, m_pending.spans());
        break;
    }
}

void ScheduleList::remake(const std::vector<Remade> &items)
{
    if (items.empty())
        return;
    // Leaving replay mode and starting a program step makes the nested replaceRow and removeRow
    // calls collected as one follower.
    m_replaying = false;
    startStep(Origin::Program);
    const auto pendingRowOf = [this](const QString &text, int near) {
        // The old row is tried first, then the first row with that text: "b" that stood at row 2
        // but now sits at row 0 is found by the scan; -1 if nowhere.
        if (near < m_pending.size() && m_pending.textView(near) == text)
            return near;
        for (int row = 0; row < m_pending.size(); ++row) {
            if (m_pending.textView(row) == text)
                return row;
        }
        return -1;
    };
    for (const Remade &item : items) {
        const int row =
            item.wasActive && m_active == item.was ? -1 : pendingRowOf(item.was, item.row);
        if (row >= 0) {
            if (item.becomes)
                replaceRow(row, *item.becomes);
            else
                removeRow(row);
        } else if (m_active == item.was && item.becomes) {
            // The active item is never removed; one that was a pending item when it was
            // removed stays as it is.
            setActive(*item.becomes);
        }
    }
}

ScheduleSnapshot ScheduleList::snapshot() const
{
    // The rows are copied so the snapshot stays as it is while the list changes.
    return {m_identity, m_active, m_activeElapsed, m_activeSince, m_memo, m_pending.copyRows()};
}

void ScheduleList::restore(ScheduleSnapshot &&snapshot)
{
    const Change change(*this);
    m_pending.adopt(std::move(snapshot.pending));
    renewActive(snapshot.active);
    m_itemLog.replaceAll();
    // Set after renewActive, so the snapshot's elapsed data holds exactly.
    m_activeElapsed = snapshot.activeElapsed;
    m_activeSince = snapshot.activeSince;
    setMemo(snapshot.memo);
    setIdentity(snapshot.identity);
    // Nothing here clears m_modified, so the restored list stays modified.
    touch();
    // Nothing before the restored list is to be had back by undo: the list it replaced was only
    // the one the start-up opened.
    beginNewHistory();
}
