#include "core/settings/StoredSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int scaled(int twips, double factor)
{
    return int(std::lround(twips * factor));
}

qint16 scaledShort(qint16 twips, double factor)
{
    constexpr double lowest = std::numeric_limits<qint16>::min();
    constexpr double highest = std::numeric_limits<qint16>::max();
    return qint16(std::clamp(std::round(twips * factor), lowest, highest));
}

} // namespace

StoredSettings StoredSettings::atPixelRatio(double ratio) const
{
    StoredSettings result = *this;
    result.pixelRatio = ratio;
    if (ratio == pixelRatio)
        return result;
    // Scaled about the origin, the corner of the screen that stands there: Qt keeps every
    // screen's corner at the same number whatever its ratio and scales what lies inside it about
    // that corner. A place on another screen comes out near its spot, and the start-up brings it
    // onto a screen in any case.
    const double factor = pixelRatio / ratio;
    if (left)
        result.left = scaled(*left, factor);
    if (top)
        result.top = scaled(*top, factor);
    result.cradleTop = scaledShort(cradleTop, factor);
    result.cradleLeft = scaledShort(cradleLeft, factor);
    return result;
}
