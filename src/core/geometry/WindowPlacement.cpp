#include "core/geometry/WindowPlacement.h"

#include <algorithm>

namespace WindowPlacement {

namespace {

qint64 overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// The least move along one axis that keeps [start, start + length) within [low, high); the low
// edge wins when the length does not fit.
int within(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length));
}

} // namespace

QPoint onScreen(const QRect &frame, const QList<QRect> &screens, const QRect &primary)
{
    const QRect *home = nullptr;
    qint64 best = 0;
    for (const QRect &screen : screens) {
        const qint64 shared = overlap(frame, screen);
        if (shared > best) {
            best = shared;
            home = &screen;
        }
    }
    QRect placed = frame;
    if (!home) {
        home = &primary;
        placed.moveTopLeft({primary.x() + (primary.width() - frame.width()) / 2,
                            primary.y() + (primary.height() - frame.height()) / 2});
    }
    return {within(placed.x(), placed.width(), home->left(), home->x() + home->width()),
            within(placed.y(), placed.height(), home->top(), home->y() + home->height())};
}

} // namespace WindowPlacement
