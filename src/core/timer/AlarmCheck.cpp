#include "core/timer/AlarmCheck.h"

#include "core/schedule/CleanItemText.h"
#include "core/schedule/ScheduleList.h"
#include "core/timer/TimePrefix.h"

#include <algorithm>

namespace AlarmCheck {

namespace {
const QString lineEnd = QStringLiteral("\r\n");

struct ActiveChange
{
    QString newText;
    // It would have gone, but the active item stays; the message says so.
    bool keptInstead = false;
};

// The item that is active (or becomes active again when the dialog that parked it closes) is
// never removed: where a pending item would go, it is marked instead.
ActiveChange changeOfActive(const QString &text, const TimePrefix::Forms &forms,
                            AfterNotification after, bool nothingAfter)
{
    if (after == AfterNotification::Mark)
        return {TimePrefix::notifiedMark() + text, false};
    if (after == AfterNotification::RemoveItem || nothingAfter)
        return {TimePrefix::notifiedMark() + text, true};
    return {CleanItemText(text.mid(forms.length)), false};
}
} // namespace

Outcome scan(const ScheduleList &schedule, QTime now, AfterNotification after)
{
    const TimePrefix::Forms forms = TimePrefix::forTime(now.hour(), now.minute());
    Outcome outcome;
    const auto announceActive = [&](const QString &text, bool nothingAfter) {
        outcome.message += text + lineEnd;
        const ActiveChange change = changeOfActive(text, forms, after, nothingAfter);
        if (change.keptInstead)
            outcome.message += activeNotRemovedLine() + lineEnd;
        return change.newText;
    };

    const QString &active = schedule.active();
    if (TimePrefix::isDue(active, forms))
        outcome.newActive = announceActive(active, active.size() == forms.length);

    const PendingItemsModel &pending = *schedule.pending();
    const int count = pending.size();
    int row = 0;
    if (schedule.activeIsParked() && count > 0) {
        ++row;
        if (TimePrefix::isDue(pending.textView(0), forms)) {
            const QString text = pending.textAt(0);
            // A pending row may not become empty, so a remainder that cleans to nothing counts
            // as none at all here.
            const bool nothingAfter = CleanItemText(text.mid(forms.length)).isEmpty();
            outcome.pendingChanges.append({0, announceActive(text, nothingAfter)});
        }
    }
    const int first = row;
    // Only a row that begins with a digit can carry a time; the rest are never read.
    pending.forEachDigitLedRow([&](int at, QStringView view) {
        // Both forms begin with the hour: most rows are told apart by their first character.
        if (at < first || view.size() < forms.length || view[0] != forms.hourMinute[0] ||
            !TimePrefix::isDue(view, forms))
            return;
        const QString text = view.toString();
        outcome.message += text + lineEnd;
        if (after == AfterNotification::Mark) {
            outcome.pendingChanges.append({at, TimePrefix::notifiedMark() + text});
            return;
        }
        const QString rest = after == AfterNotification::StripTime
                                 ? CleanItemText(text.mid(forms.length))
                                 : QString();
        // A remainder that cleans to nothing would leave an empty pending item behind, which no
        // other path allows; such an item goes like one that is the prefix alone.
        if (rest.isEmpty())
            outcome.pendingChanges.append({at, std::nullopt});
        else
            outcome.pendingChanges.append({at, rest});
    });
    return outcome;
}

void apply(ScheduleList &schedule, const Outcome &outcome)
{
    // Not a step of the user's: his next Ctrl+Z takes back his own last command and leaves the
    // announced items marked, so that none of them comes up a second time.
    const ScheduleList::Change change(schedule, ScheduleList::Origin::Program);
    if (outcome.newActive)
        schedule.setActive(*outcome.newActive);
    // Rewrites first, while the scanned rows still stand where they were; then the removals, all
    // in one pass however many items were due.
    std::vector<int> removals;
    for (const PendingChange &change : outcome.pendingChanges) {
        if (change.newText)
            schedule.replaceRow(change.row, *change.newText);
        else
            removals.push_back(change.row);
    }
    schedule.removeRows(removals);
}

Outcome tick(ScheduleList &schedule, QTime now, AfterNotification after)
{
    Outcome outcome = scan(schedule, now, after);
    apply(schedule, outcome);
    return outcome;
}

} // namespace AlarmCheck
