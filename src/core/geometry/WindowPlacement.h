#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Where the main window's frame may stand: wholly on a screen, so that no part of it (the title
// bar above all) is out of reach.
namespace WindowPlacement {

// The corner the frame is to take. frame is the intended frame rectangle; screens are the
// available areas of every screen (without panels and docks), primary the primary screen's.
// A frame that meets no screen at all (a monitor unplugged since, a position stored on a larger
// desktop) goes to the middle of the primary screen. Any other frame is moved the least distance
// that puts it wholly inside the screen it overlaps most; one larger than that screen keeps its
// left and top edges on it.
QPoint onScreen(const QRect &frame, const QList<QRect> &screens, const QRect &primary);

} // namespace WindowPlacement
