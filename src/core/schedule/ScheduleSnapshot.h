#pragma once

#include "core/schedule/ListIdentity.h"
#include "core/schedule/PendingItemsModel.h"

#include <QString>

// The whole schedule as it stood at one moment, elapsed data included, held apart from it: a
// copy another thread may read while the schedule goes on changing.
struct ScheduleSnapshot
{
    ListIdentity identity;
    QString active;
    QString activeElapsed;
    QString activeSince;
    QString memo;
    PendingItemsModel::Copy pending;
};
