/*
 * Picks where a dialog goes by trying four corners in a fixed order (right of the owner, left,
 * below, above) and taking the first whose whole rectangle lies on the screen.
 */
#include "core/geometry/DialogPlacement.h"

#include <algorithm>

namespace DialogPlacement {

namespace {
// A little air between the two windows.
constexpr int gap = 8;

int clampInto(int start, int length, int areaStart, int areaLength)
{
    // The dialog's far edge is held inside the area, then its near edge is held on the area's
    // start. For example, start 900, length 300 and area 0..1000 give 700; a length larger than
    // the area gives areaStart.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}
} // namespace

QPoint besideOwner(const QRect &dialog, const QRect &owner, const QRect &screen)
{
    const QSize size = dialog.size();
    const int top = clampInto(owner.top(), size.height(), screen.top(), screen.height());
    const int left = clampInto(owner.left(), size.width(), screen.left(), screen.width());
    // QRect::right() is left + width - 1, so right() + 1 is the first column past the owner.
    const QPoint candidates[] = {
        {owner.right() + 1 + gap, top},
        {owner.left() - gap - size.width(), top},
        {left, owner.bottom() + 1 + gap},
        {left, owner.top() - gap - size.height()},
    };
    for (const QPoint &corner : candidates) {
        if (screen.contains(QRect(corner, size)))
            return corner;
    }
    return dialog.topLeft();
}

} // namespace DialogPlacement
