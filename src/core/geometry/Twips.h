#pragma once

#include <cmath>

// Window geometry is designed in twips (1/1440 inch); the screen's logical DPI turns it into
// pixels.
namespace Twips {
inline int toPixels(double twips, double dpi)
{
    return int(std::lround(twips * dpi / 1440.0));
}
inline int fromPixels(double pixels, double dpi)
{
    return int(std::lround(pixels * 1440.0 / dpi));
}
} // namespace Twips
