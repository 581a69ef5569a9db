/*
 * Converts twips to and from pixels at the primary screen's logical DPI, which is read afresh on
 * every call.
 */
#include "gui/platform/ScreenTwips.h"

#include "core/geometry/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace ScreenTwips {

double dpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without any screen, 96 DPI is assumed.
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

int toPixels(double twips)
{
    return Twips::toPixels(twips, dpi());
}

int fromPixels(double pixels)
{
    return Twips::fromPixels(pixels, dpi());
}

} // namespace ScreenTwips
