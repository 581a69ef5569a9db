#pragma once

#include "core/print/PrintSettings.h"

// The steps before a page is composed that write back into the dialog's boxes.
namespace PrintPreparation {

// The copies box normalised, and "1" when its value is 0 or less. Printing only.
PrintSettings withCopiesRaised(PrintSettings settings);

// The copies to ask of the printer: the copies value rounded, kept within 1 to 32767.
int printerCopies(const PrintSettings &settings);

// A left and right margin wider than a third of the printer's printable width becomes that third
// (fraction and all); a margin equal to the third, or narrower, is left as it stands.
PrintSettings withMarginClamped(PrintSettings settings, double printableWidth);

} // namespace PrintPreparation
