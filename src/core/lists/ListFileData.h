#pragma once

#include <QString>
#include <QStringList>

// What a list file holds once read: the active item, the pending items (both cleaned) and the
// memo (CR LF between its lines).
struct ListFileData
{
    QString active;
    QStringList pending;
    QString memo;
    bool operator==(const ListFileData &) const = default;
};
