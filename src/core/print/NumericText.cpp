/*
 * Reads a number leniently from the start of a text and writes numbers back as plain decimals.
 * parse takes optional blanks, a sign, digits and a fraction, and ignores whatever follows. value
 * turns an out-of-range parse into the largest double of the matching sign. decimalText rounds to
 * 15 significant digits and prints without an exponent, and normalised chains value and
 * decimalText.
 */
#include "core/print/NumericText.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype skipBlanks(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    return i;
}

} // namespace

namespace NumericText {

// Examples: "  -.5abc" reads as -0.5, "abc" or a lone "-" as 0, and "1e3" as 1, since no exponent
// is read.
std::optional<double> parse(QStringView text)
{
    qsizetype i = skipBlanks(text);
    const qsizetype n = text.size();
    const auto digitsFrom = [&](qsizetype start) {
        while (i < n && isAsciiDigit(text[i]))
            ++i;
        return text.sliced(start, i - start);
    };

    // Checked before the sign is skipped, since only the sign character tells it.
    const bool negative = i < n && text[i] == u'-';
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const QStringView integer = digitsFrom(i);
    QStringView fraction;
    if (i < n && text[i] == u'.') {
        ++i;
        fraction = digitsFrom(i);
    }
    // No digits at all counts as 0, not as a failure.
    if (integer.isEmpty() && fraction.isEmpty())
        return 0.0;

    QString number = negative ? QStringLiteral("-") : QString();
    number += integer.isEmpty() ? QStringView(u"0") : integer;
    if (!fraction.isEmpty())
        number += u'.' + fraction.toString();

    bool ok = false;
    const double result = number.toDouble(&ok);
    if (std::isinf(result))
        return std::nullopt;
    // Failing otherwise means a number too small to tell apart from 0.
    if (!ok)
        return 0.0;
    // -0.0 compares equal to 0.0, so "-0" comes back as plain 0.
    return result == 0.0 ? 0.0 : result;
}

double value(QStringView text)
{
    if (const std::optional<double> parsed = parse(text))
        return *parsed;
    const double largest = std::numeric_limits<double>::max();
    const qsizetype i = skipBlanks(text);
    // The sign is taken from the first non-blank character, so a "-" followed by 400 digits gives
    // the most negative double.
    return i < text.size() && text[i] == u'-' ? -largest : largest;
}

QString decimalText(double number)
{
    if (number == 0.0 || std::isnan(number))
        return QStringLiteral("0");
    // Example: 0.1 + 0.2 is 0.30000000000000004, which prints as "0.3".
    double rounded = QString::number(number, 'g', 15).toDouble();
    // Rounding the largest doubles up to 15 digits leaves the range; those keep all their digits.
    if (std::isinf(rounded))
        rounded = number;
    return QString::number(rounded, 'f', QLocale::FloatingPointShortest);
}

QString normalised(QStringView text)
{
    return decimalText(value(text));
}

double roundHalfEven(double number)
{
    const double down = std::floor(number);
    const double fraction = number - down;
    if (fraction < 0.5)
        return down;
    if (fraction > 0.5)
        return down + 1.0;
    // A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, odd) gives
    // -2.
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

} // namespace NumericText
