#pragma once

#include "core/timer/AfterNotification.h"

#include <QList>
#include <QString>
#include <QTime>
#include <optional>

class ScheduleList;

// The five-second alarm check: finds the items whose time prefix names the current minute,
// composes the notification text and changes every announced item so that it is not announced
// again. Split into a scan that only reads and an apply step so that the scan can run over a
// long list without touching the model, and so that the changes can be inspected.
namespace AlarmCheck {

struct PendingChange
{
    int row = 0;                    // as before the tick
    std::optional<QString> newText; // nothing: the item goes, with its elapsed value
    bool operator==(const PendingChange &) const = default;
};

struct Outcome
{
    // Every announced item on a line of its own, active item first, lines ended by CR LF;
    // empty when nothing was due.
    QString message;
    std::optional<QString> newActive;
    QList<PendingChange> pendingChanges; // rows ascending
    bool announced() const { return !message.isEmpty(); }
};

// The line added under the active item when it would have to be removed.
inline QString activeNotRemovedLine()
{
    return QStringLiteral("　※アクティブな予定のため、削除できませんでした。");
}

// While a dialog has the active item parked at pending row 0, that row is judged as the active
// item: it comes back as such when the dialog closes, so it is never removed.
Outcome scan(const ScheduleList &schedule, QTime now, AfterNotification after);

// Carries out a scan's changes; the schedule must be the one scanned, unchanged since.
void apply(ScheduleList &schedule, const Outcome &outcome);

// scan, then apply: every announced item has been changed when this returns, before the caller
// shows the message.
Outcome tick(ScheduleList &schedule, QTime now, AfterNotification after);

} // namespace AlarmCheck
