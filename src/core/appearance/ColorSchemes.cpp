/*
 * Turns a colour scheme and a date into the colours the main window should get, as plain values.
 * One table holds eleven rows, the five fixed schemes followed by the six Seasons rows. rowFor
 * finds a scheme's row from its digit, or for Seasons from seasonOn's result added to the Seasons
 * position. colorsFor copies seven colours from that row in normal mode and three in compact mode,
 * and leaves the other entries empty. schemeForDigit and schemeForEntry turn a stored digit or a
 * menu entry name into a scheme, and give nothing for any input they do not know.
 */
#include "core/appearance/ColorSchemes.h"

#include "core/menu/MenuName.h"

#include <array>

namespace ColorSchemes {

namespace {

// The colours were designed as 32-bit values &H00BBGGRR: red in the lowest byte.
constexpr SchemeColor bgr(quint32 value)
{
    // Example: bgr(0x00F29360) gives r 0x60, g 0x93, b 0xF2, and the top byte is ignored.
    return Rgb{int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)};
}

// These stay symbolic so the window reads the actual colour from the current desktop theme.
constexpr SchemeColor buttonFace = DesktopColor::ButtonFace;
constexpr SchemeColor windowBackground = DesktopColor::WindowBackground;
constexpr SchemeColor windowText = DesktopColor::WindowText;
constexpr SchemeColor white = bgr(0x00FFFFFF);
constexpr SchemeColor red = bgr(0x000000FF);
constexpr SchemeColor blue = bgr(0x00FF0000);
constexpr SchemeColor magenta = bgr(0x00FF00FF);

// The fields must stay in this order, because the rows below are filled by position.
struct Row
{
    // Normal mode
    SchemeColor window;
    SchemeColor list1Back;
    SchemeColor list1Fore;
    SchemeColor text1Back;
    SchemeColor text1Fore;
    SchemeColor text2Back;
    SchemeColor text2Fore;
    // Compact mode
    SchemeColor compactWindow;
    SchemeColor compactText2Back;
    SchemeColor compactText2Fore;
};

// The five fixed schemes, then the six rows of Seasons in the order of Season.
// clang-format off
const std::array<Row, 11> rows = {{
    // Normal
    {buttonFace, windowBackground, windowText, windowBackground, windowText, buttonFace, windowText,
     buttonFace, buttonFace, windowText},
    // Mechanical
    {bgr(0x00C0C0C0), bgr(0x00808080), windowText, bgr(0x00404040), bgr(0x00C0C0C0),
     bgr(0x00C0C0C0), bgr(0x00808080),
     bgr(0x00808080), bgr(0x00404040), bgr(0x00C0C0C0)},
    // Chalkboard: a brown frame around green boards, all green when compact
    {bgr(0x00004080), bgr(0x00008000), white, bgr(0x00008000), white, bgr(0x00008000), white,
     bgr(0x00008000), bgr(0x00008000), white},
    // Peach
    {bgr(0x00FF80FF), bgr(0x00FFC0FF), bgr(0x00D92FE1), bgr(0x00D92FE1), bgr(0x00FFC0FF),
     bgr(0x00FF80FF), bgr(0x00FFC0FF),
     bgr(0x00FFC0FF), bgr(0x00FF80FF), bgr(0x00D92FE1)},
    // Sky
    {bgr(0x00F29360), bgr(0x00F29360), white, bgr(0x00F2C28E), blue, bgr(0x00F29360), white,
     bgr(0x00F29360), bgr(0x00F29360), white},
    // Seasons, spring
    {bgr(0x00FFC0FF), bgr(0x00FFC0FF), magenta, bgr(0x00404040), bgr(0x00FFC0FF),
     bgr(0x00FF80FF), white,
     bgr(0x00FFC0FF), bgr(0x00FFC0FF), bgr(0x00FF80FF)},
    // Seasons, summer
    {bgr(0x00F29360), white, bgr(0x00F29360), bgr(0x00404040), bgr(0x00C0C0C0), white,
     bgr(0x00F29360),
     bgr(0x00F29360), white, bgr(0x00F29360)},
    // Seasons, autumn
    {bgr(0x00004080), bgr(0x00B4D3F3), bgr(0x000040C0), bgr(0x00B4D3F3), bgr(0x00004080),
     bgr(0x00004080), bgr(0x00B4D3F3),
     bgr(0x00004080), bgr(0x00B4D3F3), bgr(0x000040C0)},
    // Seasons, New Year's Day: the desktop's text colour serves as a background
    {bgr(0x00E0E0E0), white, red, bgr(0x00404040), bgr(0x00E0E0E0), windowText, white,
     white, windowText, white},
    // Seasons, Christmas Day
    {bgr(0x00008000), white, red, red, white, bgr(0x00008000), white,
     bgr(0x00008000), red, white},
    // Seasons, winter
    {white, white, bgr(0x00808080), white, bgr(0x00808080), bgr(0x00C0C0C0), white,
     white, bgr(0x00C0C0C0), white},
}};
// clang-format on

const Row &rowFor(Scheme scheme, const QDate &today)
{
    // Scheme values start at 1, so Normal (1) reads rows[0] and Sky (5) reads rows[4].
    if (scheme != Scheme::Seasons)
        return rows[std::size_t(scheme) - 1];
    // The Seasons rows start at rows[5] and follow the order of Season. For example, Spring (0)
    // reads rows[5], and 25 December gives ChristmasDay (4) and reads rows[9], so reordering
    // Season or these rows breaks the pairing.
    return rows[std::size_t(Scheme::Seasons) - 1 + std::size_t(seasonOn(today))];
}

} // namespace

std::optional<Scheme> schemeForDigit(int digit)
{
    // The check keeps the cast below inside the enum, so a digit such as 0 or 7 gives nothing.
    if (digit < int(Scheme::Normal) || digit > int(Scheme::Seasons))
        return std::nullopt;
    return Scheme(digit);
}

std::optional<Scheme> schemeForEntry(const QString &entryName)
{
    // Position i maps to Scheme i + 1, so this order must match the order of the enum.
    static const std::array<QString, 6> names = {
        MenuName::ccnormal, MenuName::ccmechanical, MenuName::ccchalkboard,
        MenuName::ccpeach,  MenuName::ccsky,        MenuName::ccseasons,
    };
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The match is exact and case-sensitive, and the first equal name decides.
        if (names[i] == entryName)
            return Scheme(int(i) + 1);
    }
    return std::nullopt;
}

Season seasonOn(const QDate &date)
{
    const int month = date.month();
    if (month >= 3 && month <= 5)
        return Season::Spring;
    if (month >= 6 && month <= 8)
        return Season::Summer;
    if (month >= 9 && month <= 11)
        return Season::Autumn;
    // Both special days fall in months the ranges above skip, so they are checked only after those
    // ranges. For example, 1 January gives NewYearsDay, while 2 January and all of February give
    // Winter.
    if (month == 1 && date.day() == 1)
        return Season::NewYearsDay;
    if (month == 12 && date.day() == 25)
        return Season::ChristmasDay;
    return Season::Winter;
}

ColorSet colorsFor(std::optional<Scheme> scheme, const QDate &today, bool compactMode)
{
    ColorSet set;
    // With no scheme every entry stays empty, so every control keeps the colour it has now.
    if (!scheme)
        return set;
    const Row &row = rowFor(*scheme, today);
    if (compactMode) {
        // List1 and Text1 lie below the compact window and keep their colours until it grows.
        set.windowBackground = row.compactWindow;
        // In compact mode the List1 and Text1 entries stay empty.
        set.text2Background = row.compactText2Back;
        set.text2Text = row.compactText2Fore;
        return set;
    }
    set.windowBackground = row.window;
    set.list1Background = row.list1Back;
    set.list1Text = row.list1Fore;
    set.text1Background = row.text1Back;
    set.text1Text = row.text1Fore;
    set.text2Background = row.text2Back;
    set.text2Text = row.text2Fore;
    return set;
}

} // namespace ColorSchemes
