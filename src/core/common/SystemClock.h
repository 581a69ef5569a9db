/*
 * Reads the present from the system's local date and time.
 */
#pragma once

#include "core/common/Clock.h"

class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
