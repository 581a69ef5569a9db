/*
 * Divides the width left after five 90-twip gaps: width 4850 with divisor 4 gives 1100-wide
 * buttons at 90, 1280, 2470 and 3660.
 */
#include "core/geometry/ButtonLayout.h"

#include <cmath>

ButtonLayout ButtonLayout::compute(int innerWidth, int divisor)
{
    ButtonLayout layout;
    layout.width = int(std::lround(double(innerWidth - 450) / divisor));
    int left = innerWidth - layout.width - 90;
    for (int i = 3; i >= 0; --i) {
        layout.lefts[std::size_t(i)] = left;
        left -= layout.width + 90;
    }
    return layout;
}
