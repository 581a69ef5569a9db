#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ScheduleList;

// Reordering the whole schedule by priority. The command brackets its dialog with begin() and
// end(); the dialog's ratings become a source order (ArrangeSession::run) that reorder() applies.
namespace AutoArrange {

// The weightings in the order of the dialog's drop-down list.
enum class Mode
{
    DeadlineWeighted = 0,
    DeadlineFirst = 1,
    Equal = 2
};

enum class Scale
{
    Deadline,
    RequiredTime,
    Importance
};

// Each rating is 1 to 5: a nearer deadline, a longer required time, a higher importance.
struct Ratings
{
    int deadline = 3;
    int requiredTime = 3;
    int importance = 3;

    int value(Scale scale) const;
    void set(Scale scale, int rating);
    bool operator==(const Ratings &) const = default;
};

// Entries of the dialog's drop-down list, index = Mode.
QStringList modeNames();

int score(const Ratings &ratings, Mode mode);

// Source indices in their new order: exchanges only, as the dialog always did, so that equal
// scores keep the order that users know (1, 3, 3 becomes 3, 3, 1 with sources 2, 1, 0).
// Quadratic, which a hand-rated list never notices.
QList<int> sortedSources(const QList<int> &scores);

// Scores of every item under one mode, then their sorted source order.
QList<int> arrangedSources(const QList<Ratings> &ratings, Mode mode);

struct Opening
{
    // Two or more items: the dialog opens on the pending items.
    bool showDialog = false;
    // Otherwise why not: "項目がありません。" or "項目が１つしかありません。".
    QString refusal;
};

// Moves the active item to the top of the pending items so that the dialog sees the whole
// schedule. With fewer than two items the schedule is put back at once and the refusal says why.
Opening begin(ScheduleList &schedule);

// Row j of the pending items becomes the former row sources[j], its elapsed value with it.
// Refused (false, nothing changed) unless sources is an order of all the pending rows.
bool reorder(ScheduleList &schedule, const QList<int> &sources);

// After the dialog, run or cancelled: the top item becomes the active item again.
void end(ScheduleList &schedule);

} // namespace AutoArrange
