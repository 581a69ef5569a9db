#pragma once

#include <array>

// Places the four buttons under the input box: equal widths, 90 twips apart, flush right.
struct ButtonLayout
{
    int width = 0;
    std::array<int, 4> lefts{}; // Command1 .. Command4

    // innerWidth: the window's client width in twips; divisor 5 for the wide layout, else 4.
    static ButtonLayout compute(int innerWidth, int divisor);
    // Every wide-mode switch moves the buttons this far right and widens the window as much.
    static constexpr int wideStep = 1500;
};
