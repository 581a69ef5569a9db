#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <functional>

// The shortest of three runs in milliseconds: the run least disturbed by the rest of the machine.
inline double bestOfThree(const std::function<void()> &run)
{
    double best = 1e100;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}
