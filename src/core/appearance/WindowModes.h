#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// The numbers behind compact mode, transparency and the cradle.
namespace WindowModes {

// Outer height of the main window in twips, title bar and menu bar included; the width stays.
constexpr int compactOuterHeight = 1155;
constexpr int normalOuterHeight = 4815;

// The entries trm0, trm25 and trm50, in that order.
enum class Transparency
{
    None,
    Quarter,
    Half
};

// Opacity from 0 (invisible) to 255 (opaque). Only the compact window is ever translucent;
// without a checked entry it stays opaque. 75% and 50% of 255 round half to even: 191 and 128.
int opacity(bool compactMode, std::optional<Transparency> checked);

// The cradle is stored as two 16-bit twip values. A position is rounded half to even, and one
// beyond the range (a far corner of a very wide desktop) is held at its nearest end rather than
// wrapping round to the other side of the screen.
qint16 cradleCoordinate(double twips);

// Where the window stands on the screen when it is parked in the cradle.
QPoint cradlePixels(qint16 cradleLeft, qint16 cradleTop, double dpi);

// Whether the window's top and left are those of the place it is sent to in the cradle. Compared
// in pixels, the unit the window is placed in, so a cradle stored in twips that fall between two
// pixels, or at another screen resolution, still matches once the window has been sent there.
struct CradleMatch
{
    bool top = false;
    bool left = false;
};
CradleMatch matchCradle(QPoint windowPixels, QPoint cradlePixels);

// The cradle watch's verdict on one tick: true when "send back to the cradle" is to be offered.
bool watchOffersReturn(bool minimized, bool compactMode, CradleMatch match);

// Where the window goes when compact mode ends: centred on the screen (with the normal height
// already in its frame) when the cradle is in use and the window stands exactly at it, else where
// it is.
QPoint positionAfterCompactOff(QPoint current, bool cradleOn, CradleMatch match,
                               const QRect &screen, const QSize &normalFrame);

} // namespace WindowModes
