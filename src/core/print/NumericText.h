#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Numbers typed into the print settings' boxes live as text; these read and write that text the
// way the boxes and the print settings file agree on.
namespace NumericText {

// The number the text begins with, read as a decimal number (sign, digits, an optional fraction);
// blanks before it are skipped and a text that begins with no number is 0. No exponent, no
// full-width digits. nullopt when the number lies beyond the range of a double.
std::optional<double> parse(QStringView text);

// As parse(), with a number beyond the range saturated at the largest double of its sign.
double value(QStringView text);

// Decimal text without leading zeros or exponent, at most 15 significant digits; a fraction is
// kept ("3666.66666666667"), a negative number keeps its minus.
QString decimalText(double number);

// The decimal text of the text's value: "007" becomes "7", "" and "abc" become "0", "12a3" "12".
QString normalised(QStringView text);

// Nearest whole number, a half going to the even neighbour.
double roundHalfEven(double number);

} // namespace NumericText
