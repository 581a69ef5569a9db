#pragma once

#include <QPoint>
#include <QRect>

// Where a dialog goes when it hides what it reports on in its owner window: beside the owner, on
// the first side with room for it on the screen (right, left, below, above), lined up with the
// owner's top or left edge as far as the screen allows. Rectangles are outer ones, frames
// included, in one coordinate system.
namespace DialogPlacement {

// The dialog's new top-left corner; its own when no side has room, so that it stays on screen.
QPoint besideOwner(const QRect &dialog, const QRect &owner, const QRect &screen);

} // namespace DialogPlacement
