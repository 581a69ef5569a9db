#pragma once

// The program's windows are designed in twips (1/1440 inch); on the screen they are measured by
// the primary screen's logical DPI, the same for every window of the program.
namespace ScreenTwips {

double dpi();
int toPixels(double twips);
int fromPixels(double pixels);

} // namespace ScreenTwips
