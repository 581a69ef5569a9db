#pragma once

#include "core/schedule/CountingMethod.h"
#include "core/schedule/ItemChangeLog.h"
#include "core/schedule/ItemChanges.h"
#include "core/schedule/ListFileData.h"
#include "core/schedule/ListIdentity.h"
#include "core/schedule/PendingItemsModel.h"
#include "core/schedule/ScheduleSnapshot.h"
#include "core/schedule/UndoHistory.h"

#include <QObject>

#include <optional>
#include <vector>

class Clock;

// The schedule owned by the main window: the active item, the pending items with one elapsed
// value each, the memo, the list identity and the active item's elapsed data. Every change a
// command makes goes through one of the operations below, so the elapsed bookkeeping lives here
// and nowhere else, and every change of the items, their order, the active item or the memo is
// announced by `changed` and remembered in isModified(). Elapsed values and the list identity
// are not what the user wrote, so they count as neither.
class ScheduleList : public QObject
{
    Q_OBJECT
public:
    // Who made a change: the user's commands are the steps of undo and redo; what the program
    // changes of its own accord (the alarm marking or removing the items it announced) follows
    // the user's last step and is made again over whatever undo or redo brings back.
    enum class Origin
    {
        User,
        Program
    };

    // Makes the steps of one command one change: `changed` comes once, as the outermost Change
    // ends, and only if a step changed anything, just after `itemsChanged` has told what became
    // of the items. Every operation opens one of its own; the outermost one tells whose change
    // it is.
    class Change
    {
    public:
        explicit Change(ScheduleList &list, Origin origin = Origin::User);
        ~Change();
        Change(const Change &) = delete;
        Change &operator=(const Change &) = delete;

    private:
        ScheduleList &m_list;
    };

    explicit ScheduleList(const Clock &clock, QObject *parent = nullptr);

    // Something was changed since the list was last loaded, started anew or saved whole.
    bool isModified() const { return m_modified; }
    // Counts the changes; a save compares it with the count when its text was composed.
    quint64 revision() const { return m_revision; }
    // The list as it stood at `composedAt` is now a file. Changes made after that (an alarm
    // while a save box was open) are not in the file, so the list stays modified then.
    void markSaved(quint64 composedAt);

    const Clock &clock() const { return m_clock; }

    // --- stores
    QString active() const { return m_active; }
    void setActive(const QString &text);
    // The rows for the views to show. Nothing writes the items through it: that would pass by
    // `changed`. Only elapsed values may be set there.
    PendingItemsModel *pending() { return &m_pending; }
    const PendingItemsModel *pending() const { return &m_pending; }
    int pendingCount() const { return m_pending.size(); }
    QString pendingText(int row) const { return m_pending.textAt(row); }
    QString elapsedValue(int row) const { return m_pending.elapsedAt(row); }
    QString memo() const { return m_memo; }
    void setMemo(const QString &memo);

    // --- ids
    // The active item's id; none while the active text cleans to nothing.
    ItemId activeId() const { return m_activeId; }
    ItemId pendingId(int row) const { return m_pending.idAt(row); }
    // The pending row holding the item, or -1 (the active item is in no row): see
    // PendingItemsModel::rowOf for what it costs.
    int pendingRowOf(ItemId id) const { return m_pending.rowOf(id); }
    // What the last change that changed anything did to the items.
    const ItemChanges &lastItemChanges() const { return m_lastItemChanges; }

    const ListIdentity &identity() const { return m_identity; }
    QString listTitle() const { return m_identity.title; }
    QString currentListPath() const { return m_identity.path; }
    void setIdentity(const ListIdentity &identity);

    QString activeElapsed() const { return m_activeElapsed; }
    QString activeSince() const { return m_activeSince; }
    void setActiveElapsed(const QString &value) { m_activeElapsed = value; }
    void setActiveSince(const QString &value) { m_activeSince = value; }

    CountingMethod countingMethod() const { return m_method; }
    void setCountingMethod(CountingMethod method) { m_method = method; }

    // --- tests on the stores
    // The cleaned active text is not empty.
    bool hasActiveItem() const;
    // Active text exactly "" and no pending items.
    bool isExactlyEmpty() const;
    // Cleaned active text empty and no pending items.
    bool isBlank() const;

    // --- elapsed steps
    QString currentStamp() const;
    QString newElapsedValue() const;
    void restartActive();
    void bankActive();
    void takeOver(int row);
    // Fresh elapsed data for the whole schedule, as after loading a list.
    void resetAllElapsed();

    // --- model operations
    void placeFirstItem(const QString &text);
    void addAtEnd(const QString &text);
    void insertBefore(int row, const QString &text);
    void replaceRow(int row, const QString &text);
    void removeRow(int row);
    // Rows ascending, each once; all go at once.
    void removeRows(const std::vector<int> &rows);
    void swapRows(int first, int second);
    void promote(int row);
    void complete();
    void postpone();
    void hold();
    // Pending row 0 becomes the active item; the active text is dropped.
    void bringFirstToActive();
    void clearAll();
    // Items and memo go, leaving the list as 新規作成 starts it: nothing in it is unsaved.
    void emptyAsNewList();
    // The pending rows in a new order: row i is the old row sources[i]. False, and nothing
    // changes, unless sources names every row once.
    bool reorder(const QList<int> &sources);
    // Around the dialogs that work on the whole list (search, print, auto-arrange): the active
    // item goes to the top of the pending items, keeping its elapsed total, and comes back from
    // there afterwards. Without an active item (cleaned text empty) moving changes nothing, and
    // restoring then makes the first pending item active; with no pending items restoring does
    // nothing. The way there and back is no change of its own: what changes in between is
    // announced once, when the item is back, and so is a restore that leaves the list otherwise
    // than it was found.
    void moveActiveToPending();
    void restoreActiveFromPending();
    // Between the two steps above: pending row 0, if there is one, is the item that becomes
    // active again when the dialog closes, and is to be treated as the active item meanwhile.
    bool activeIsParked() const { return m_activeParked; }
    // A list read from a file replaces the whole schedule; it is unmodified afterwards.
    void load(const ListFileData &data);
    void load(const QString &active, ItemBlock &&pending, const QString &memo);

    // The whole schedule, copied so that it may be read elsewhere while this one changes.
    ScheduleSnapshot snapshot() const;
    // A snapshot kept from an earlier run replaces the whole schedule, elapsed data and identity
    // included. It was never saved, so the list counts as modified; its history begins afresh.
    void restore(ScheduleSnapshot &&snapshot);

    // --- undo and redo
    // Each command, being one Change, is one step. Undo and redo are changes themselves: they
    // announce `changed` and leave the list modified.
    struct Replayed
    {
        bool done = false;
        // A pending row the step brought back or changed, to be shown; -1 for none.
        int row = -1;
    };
    Replayed undo();
    Replayed redo();
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    int undoSteps() const { return m_history.undoCount(); }
    // What came before cannot be taken back any more: a list replaced by another one.
    // Loading a list does this by itself.
    void beginNewHistory();
    // The user typing in Text2 or in the memo box: keys typed one after the other are one step.
    void typeActive(const QString &text);
    void typeMemo(const QString &memo);
    // The memo box was left: what is typed there next is a step of its own.
    void endMemoTyping() { m_history.endTyping(UndoHistory::Typing::Memo); }

signals:
    void changed();
    // Comes with every `changed`, first.
    void itemsChanged(const ItemChanges &changes);
    // A command of the user's changed the list, or undo or redo replayed one; the program's own
    // changes are none.
    void commandApplied();
    // markSaved left nothing unsaved.
    void saved();
    void activeChanged(const QString &text);
    void memoChanged(const QString &memo);
    void identityChanged(const ListIdentity &identity);

private:
    PendingItemsModel::Row activeAsRow() const;
    // Called by every step that changes what the user wrote, inside a Change.
    void touch();
    // The active text without counting as a change: for the steps that park the active item.
    // The active item is `id` if one is given; otherwise it stays the item it was, or is a new
    // one if there was none. Text that cleans to nothing is no item.
    void assignActive(const QString &text, ItemId id = {});
    // The active text as a new item, whatever stood there before.
    void renewActive(const QString &text);
    void takeFirstAsActive();
    void beginChange(Origin origin);
    // The step the outermost change collects begins here.
    void startStep(Origin origin);
    void endChange();
    // The pending rows change only through these, so that the step being collected sees it all.
    void insertPending(int row, const PendingItemsModel::Row &item);
    void removePending(int row);
    // Rows ascending, each once.
    void removePendingRows(const std::vector<int> &rows);
    // The row about to go, as the step being collected keeps it.
    void noteRemoval(int row);
    void setPendingRow(int row, const PendingItemsModel::Row &item);
    void swapPending(int first, int second);
    void resetPending(const QList<PendingItemsModel::Row> &rows);
    void note(UndoHistory::Edit &&edit);
    UndoHistory::Scalars scalars() const;
    // Inside a Change that collects nothing.
    // A step of the program's removes only items it has done with.
    int replay(UndoHistory::Step &step, bool back, Origin origin = Origin::User);
    void logReplayed(const UndoHistory::Edit &edit, bool back);
    // An item a change of the program's rewrote or removed, to be found again by its text.
    struct Remade
    {
        QString was;
        // Nothing: the item was removed.
        std::optional<QString> becomes;
        bool wasActive = false;
        // Where it stood, the first place to look.
        int row = 0;
    };
    static std::vector<Remade> remadeItems(const std::vector<UndoHistory::Step> &steps);
    // The program's changes taken back around a replay, made again by text over the rows as they
    // now stand: an item keeps its mark wherever the replay has moved it, and one the replay
    // took away or rewrote is left as it is. Collected as a change of the program's.
    void remake(const std::vector<Remade> &items);

    const Clock &m_clock;
    QString m_active;
    ItemId m_activeId;
    PendingItemsModel m_pending;
    QString m_memo;
    ListIdentity m_identity;
    QString m_activeElapsed = QStringLiteral("0");
    QString m_activeSince;
    CountingMethod m_method = CountingMethod::WhileActive;
    bool m_activeParked = false;
    // What the active item and the pending count were as the active item was parked.
    QString m_activeBeforeParking;
    int m_pendingBeforeParking = 0;
    int m_changeDepth = 0;
    bool m_changeSeen = false;
    bool m_modified = false;
    quint64 m_revision = 0;
    UndoHistory m_history;
    // A step is collected from the outermost Change's start to its end, unless it replays one.
    bool m_collecting = false;
    bool m_replaying = false;
    UndoHistory::Scalars m_stepBefore;
    std::vector<UndoHistory::Edit> m_stepEdits;
    UndoHistory::Typing m_stepTyping = UndoHistory::Typing::None;
    Origin m_stepOrigin = Origin::User;
    ItemChangeLog m_itemLog;
    ItemChanges m_lastItemChanges;
    // The active item that leaves its place in this change is done with, not deleted.
    bool m_activeCompletes = false;
    Origin m_replayOrigin = Origin::User;
};
