#pragma once

#include "core/schedule/ItemBlock.h"
#include "core/schedule/ListIdentity.h"

#include <QString>
#include <QStringList>

// The whole schedule as it stood at one moment, elapsed data included, held apart from it: a
// copy another thread may read while the schedule goes on changing. Each pending span's elapsed
// index names an entry of elapsedValues.
struct ScheduleSnapshot
{
    ListIdentity identity;
    QString active;
    QString activeElapsed;
    QString activeSince;
    QString memo;
    ItemBlock pending;
    QStringList elapsedValues;
};
