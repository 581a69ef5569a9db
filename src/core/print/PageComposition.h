#pragma once

#include "core/print/PrintSettings.h"
#include "core/print/PrintSurface.h"
#include "core/schedule/ItemTexts.h"

#include <QString>
#include <QStringList>

// The printed checklist: a header of title, date and free text, a gap and an optional rule, then
// one row per item and the spare rows. The printer and the preview both draw through compose(),
// so they put every text and line at the same place.
namespace PageComposition {

// Rows beyond this are not printed.
constexpr int maxRows = 32767;

// Draws the whole page on the surface from the settings and the items (the whole schedule in
// order, read where they lie). The margin is taken as it stands: run
// PrintPreparation::withMarginClamped first. No page break is issued; what runs past the printable
// area is the surface's to clip, and rows that begin below its visible bottom are not drawn.
void compose(PrintSurface &surface, const PrintSettings &settings, const ItemTexts &items);
void compose(PrintSurface &surface, const PrintSettings &settings, const QStringList &items);

// "{Y}年{M}月{D}日" from the numeric values of the date boxes, unchecked against the calendar.
QString dateText(const PrintSettings &settings);

} // namespace PageComposition
