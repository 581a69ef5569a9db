#pragma once

#include <QString>
#include <QStringList>

// A list's texts as the schedule takes them in, and what a list file holds once read: the active
// item, the pending items (both cleaned) and the memo (CR LF between its lines).
struct ListFileData
{
    QString active;
    QStringList pending;
    QString memo;
    bool operator==(const ListFileData &) const = default;
};
