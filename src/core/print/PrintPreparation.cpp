#include "core/print/PrintPreparation.h"

#include "core/print/NumericText.h"
#include "core/print/PrintBoxRules.h"

#include <algorithm>

namespace PrintPreparation {

PrintSettings withCopiesRaised(PrintSettings settings)
{
    settings.copies = PrintBoxRules::textOnLeave(PrintBoxRules::Box::Copies, settings.copies);
    return settings;
}

int printerCopies(const PrintSettings &settings)
{
    // The printer's copy count is a 16-bit number; a fraction below one half would ask for none.
    const double rounded = NumericText::roundHalfEven(NumericText::value(settings.copies));
    return int(std::clamp(rounded, 1.0, 32767.0));
}

PrintSettings withMarginClamped(PrintSettings settings, double printableWidth)
{
    const double third = printableWidth / 3;
    if (NumericText::value(settings.margin) > third)
        settings.margin = NumericText::decimalText(third);
    return settings;
}

} // namespace PrintPreparation
