#include "AlarmCheck.h"

#include "CleanItemText.h"
#include "ScheduleList.h"
#include "TimePrefix.h"

#include <algorithm>

namespace AlarmCheck {

namespace {
const QString lineEnd = QStringLiteral("\r\n");
}

Outcome scan(const ScheduleList &schedule, QTime now, AfterNotification after)
{
    const TimePrefix::Forms forms = TimePrefix::forTime(now.hour(), now.minute());
    Outcome outcome;

    const QString &active = schedule.active();
    if (TimePrefix::isDue(active, forms)) {
        outcome.message += active + lineEnd;
        const bool nothingAfter = active.size() == forms.length;
        if (after == AfterNotification::Mark) {
            outcome.newActive = TimePrefix::notifiedMark() + active;
        } else if (after == AfterNotification::RemoveItem || nothingAfter) {
            // The active item is never removed; it is marked instead and the user is told.
            outcome.newActive = TimePrefix::notifiedMark() + active;
            outcome.message += activeNotRemovedLine() + lineEnd;
        } else {
            outcome.newActive = CleanItemText(active.mid(forms.length));
        }
    }

    const PendingItemsModel &pending = *schedule.pending();
    const int count = pending.size();
    for (int row = 0; row < count; ++row) {
        // Every tick looks at every item: only the due ones are copied out.
        if (!TimePrefix::isDue(pending.textView(row), forms))
            continue;
        const QString text = pending.textAt(row);
        outcome.message += text + lineEnd;
        if (after == AfterNotification::Mark) {
            outcome.pendingChanges.append({row, TimePrefix::notifiedMark() + text});
            continue;
        }
        const QString rest = after == AfterNotification::StripTime
                                 ? CleanItemText(text.mid(forms.length))
                                 : QString();
        // A remainder that cleans to nothing would leave an empty pending item behind, which no
        // other path allows; such an item goes like one that is the prefix alone.
        if (rest.isEmpty())
            outcome.pendingChanges.append({row, std::nullopt});
        else
            outcome.pendingChanges.append({row, rest});
    }
    return outcome;
}

void apply(ScheduleList &schedule, const Outcome &outcome)
{
    if (outcome.newActive)
        schedule.setActive(*outcome.newActive);
    // Rewrites first, while the scanned rows still stand where they were; then removals from the
    // bottom up, so that each removal leaves the rows above it in place.
    for (const PendingChange &change : outcome.pendingChanges) {
        if (change.newText)
            schedule.replaceRow(change.row, *change.newText);
    }
    for (auto it = outcome.pendingChanges.crbegin(); it != outcome.pendingChanges.crend(); ++it) {
        if (!it->newText)
            schedule.removeRow(it->row);
    }
}

Outcome tick(ScheduleList &schedule, QTime now, AfterNotification after)
{
    Outcome outcome = scan(schedule, now, after);
    apply(schedule, outcome);
    return outcome;
}

} // namespace AlarmCheck
