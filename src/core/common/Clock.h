#pragma once

#include <QDateTime>

// Every reading of the present goes through a Clock so that tests can set and advance time.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};
