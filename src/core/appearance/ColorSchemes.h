#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <variant>

// The six colour schemes of the main window, as plain numbers: the core draws nothing, the
// window turns these into its palette.
namespace ColorSchemes {

// In menu order; the value is the scheme's digit in the packed option string.
enum class Scheme
{
    Normal = 1,
    Mechanical,
    Chalkboard,
    Peach,
    Sky,
    Seasons
};

// The Seasons scheme's rows: a season by month, with two days of their own.
enum class Season
{
    Spring,
    Summer,
    Autumn,
    NewYearsDay,
    ChristmasDay,
    Winter
};

struct Rgb
{
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// The user's desktop colours, which follow the desktop theme rather than the scheme.
enum class DesktopColor
{
    ButtonFace,
    WindowBackground,
    WindowText
};

using SchemeColor = std::variant<Rgb, DesktopColor>;

// Colours for the main window and its three boxes (List1 the pending items, Text1 the input box,
// Text2 the active item). An entry left empty keeps whatever colour the control has now.
struct ColorSet
{
    std::optional<SchemeColor> windowBackground;
    std::optional<SchemeColor> list1Background;
    std::optional<SchemeColor> list1Text;
    std::optional<SchemeColor> text1Background;
    std::optional<SchemeColor> text1Text;
    std::optional<SchemeColor> text2Background;
    std::optional<SchemeColor> text2Text;
    friend bool operator==(const ColorSet &, const ColorSet &) = default;
};

// The scheme of a stored digit, 1 to 6; any other digit stands for no scheme at all.
std::optional<Scheme> schemeForDigit(int digit);
// The scheme of a menu entry (MenuName::ccnormal ... ccseasons); nothing for any other name.
std::optional<Scheme> schemeForEntry(const QString &entryName);

Season seasonOn(const QDate &date);

// What applying the scheme sets: seven colours in the normal mode, three in compact mode (the
// window background and the active item box), none without a scheme. Seasons reads today.
ColorSet colorsFor(std::optional<Scheme> scheme, const QDate &today, bool compactMode);

} // namespace ColorSchemes
