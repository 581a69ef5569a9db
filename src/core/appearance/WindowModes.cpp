/*
 * Holds the window decisions for compact mode and the cradle, as plain values: the window's
 * opacity, twip coordinates clamped to 16 bits, comparison with the cradle position, and where the
 * window goes when compact mode ends.
 */
#include "core/appearance/WindowModes.h"

#include "core/geometry/Twips.h"

#include <cmath>
#include <limits>

namespace WindowModes {

int opacity(bool compactMode, std::optional<Transparency> checked)
{
    // 255 is fully opaque, and transparency takes effect only in compact mode with a choice made.
    if (!compactMode || !checked)
        return 255;
    switch (*checked) {
    case Transparency::None:
        return 255;
    case Transparency::Quarter:
        return 191;
    case Transparency::Half:
        return 128;
    }
    // This line is reached only for a value outside the enum.
    return 255;
}

qint16 cradleCoordinate(double twips)
{
    constexpr double lowest = std::numeric_limits<qint16>::min();
    constexpr double highest = std::numeric_limits<qint16>::max();
    // NaN would make every comparison below false, so it maps to 0, while infinities fall into the
    // clamps.
    if (std::isnan(twips))
        return 0;
    // nearbyint follows the default rounding mode, to nearest with halves to even.
    const double rounded = std::nearbyint(twips);
    // Example: 40000.4 rounds to 40000 and clamps to 32767, and -32768.6 rounds to -32769 and
    // clamps to -32768.
    if (rounded <= lowest)
        return std::numeric_limits<qint16>::min();
    if (rounded >= highest)
        return std::numeric_limits<qint16>::max();
    return qint16(rounded);
}

QPoint cradlePixels(qint16 cradleLeft, qint16 cradleTop, double dpi)
{
    return {Twips::toPixels(cradleLeft, dpi), Twips::toPixels(cradleTop, dpi)};
}

CradleMatch matchCradle(QPoint windowPixels, QPoint cradlePixels)
{
    return {windowPixels.y() == cradlePixels.y(), windowPixels.x() == cradlePixels.x()};
}

bool watchOffersReturn(bool minimized, bool compactMode, CradleMatch match)
{
    if (minimized)
        return false;
    // In compact mode both coordinates must match before no return is offered, and in normal mode
    // a matching top is enough.
    if (match.top && (match.left || !compactMode))
        return false;
    return true;
}

QPoint positionAfterCompactOff(QPoint current, bool cradleOn, CradleMatch match,
                               const QRect &screen, const QSize &normalFrame)
{
    // The window is centred only when the cradle is on and it sat exactly on it. For example, a
    // screen at 0,0 of 1920x1080 with an 800x600 frame gives 560,240.
    if (!cradleOn || !match.top || !match.left)
        return current;
    return {screen.x() + (screen.width() - normalFrame.width()) / 2,
            screen.y() + (screen.height() - normalFrame.height()) / 2};
}

} // namespace WindowModes
