#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the main window's frame goes at start: the stored position, kept reachable.
namespace WindowPlacement {

// frame is the intended frame rectangle; screens are the available areas of every screen,
// primary the primary screen's. A frame that meets no screen at all (a monitor unplugged since,
// a stored left far to the right) is centred on the primary screen; otherwise a frame whose
// right edge is at 0 or less moves to left 0, and one whose top is 0 or less to top 0, so that
// its title bar can be reached.
QPoint reachable(const QRect &frame, const QList<QRect> &screens, const QRect &primary);

} // namespace WindowPlacement
