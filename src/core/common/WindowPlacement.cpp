/*
 * Centres a frame that meets no screen on the primary screen: a 400×300 frame on a 1920×1080
 * primary at 0, 0 goes to 760, 390.
 */
#include "WindowPlacement.h"

namespace WindowPlacement {

QPoint reachable(const QRect &frame, const QList<QRect> &screens, const QRect &primary)
{
    bool onAScreen = false;
    for (const QRect &screen : screens)
        onAScreen = onAScreen || screen.intersects(frame);
    if (!onAScreen) {
        return {primary.x() + (primary.width() - frame.width()) / 2,
                primary.y() + (primary.height() - frame.height()) / 2};
    }
    QPoint corner = frame.topLeft();
    if (frame.x() + frame.width() <= 0)
        corner.setX(0);
    if (frame.y() <= 0)
        corner.setY(0);
    return corner;
}

} // namespace WindowPlacement
