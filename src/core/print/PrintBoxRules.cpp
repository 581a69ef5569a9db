/*
 * Answers the print dialog's per-box questions from the box kind alone, apart from enterTarget and
 * enabling, which also read the current settings through the Enabling struct.
 */
#include "core/print/PrintBoxRules.h"

#include "core/print/NumericText.h"

namespace PrintBoxRules {

bool isNumeric(Box box)
{
    switch (box) {
    case Box::Year:
    case Box::Month:
    case Box::Day:
    case Box::TopMargin:
    case Box::Margin:
    case Box::Copies:
    case Box::SpareRows:
        return true;
    case Box::Title:
    case Box::FreeText:
    case Box::FixedStrings:
        return false;
    }
    return false;
}

bool acceptsTyped(Box box, QChar character)
{
    // The multi-line boxes take every character, Enter included, before the Enter check below can
    // refuse it.
    if (box == Box::FreeText || box == Box::FixedStrings)
        return true;
    if (character == QChar(13))
        return false;
    // Single-line text boxes, such as the title, take any character other than Enter.
    if (!isNumeric(box))
        return true;
    return (character >= u'0' && character <= u'9') || character == QChar(8);
}

std::optional<Box> enterTarget(Box box, const PrintSettings &settings)
{
    const Enabling enabled = enabling(settings);
    switch (box) {
    case Box::Title:
        // Enter skips boxes that are disabled: from the title it goes to the year only when the
        // date is on, otherwise to the free text when that is on.
        if (enabled.date)
            return Box::Year;
        if (enabled.freeText)
            return Box::FreeText;
        return std::nullopt;
    case Box::Year:
        return Box::Month;
    case Box::Month:
        return Box::Day;
    case Box::Day:
        if (enabled.freeText)
            return Box::FreeText;
        return std::nullopt;
    // The margin and copies boxes form a chain of their own: top margin, then margin, then copies,
    // where it stops.
    case Box::TopMargin:
        return Box::Margin;
    case Box::Margin:
        return Box::Copies;
    case Box::Copies:
    case Box::SpareRows:
    case Box::FreeText:
    case Box::FixedStrings:
        return std::nullopt;
    }
    return std::nullopt;
}

QString textOnLeave(Box box, const QString &text)
{
    if (!isNumeric(box))
        return text;
    const QString normalised = NumericText::normalised(text);
    // Pasted text can reach here: "abc" normalises to "0" and "-3" has a value below 1, so either
    // becomes "1" in the copies box.
    if (box == Box::Copies && NumericText::value(normalised) <= 0)
        return QStringLiteral("1");
    return normalised;
}

bool selectsAllOnFocus(Box box)
{
    return box != Box::FreeText && box != Box::FixedStrings;
}

Enabling enabling(const PrintSettings &settings)
{
    Enabling result;
    result.title = settings.titleOn;
    result.date = settings.dateOn;
    result.freeText = settings.freeTextOn;
    result.fixedStrings = settings.fixedStringsOn;
    // Extra line spacing is enabled exactly when the fixed strings are off.
    result.lineSpacing = !settings.fixedStringsOn;
    return result;
}

} // namespace PrintBoxRules
