#pragma once

#include <QPageSize>
#include <QSizeF>

#include <memory>
#include <optional>

class QPrinter;

// The printer side of printing and previewing: which device the page goes to, its paper and the
// area that can be drawn on.
namespace PrinterSetup {

// Whether the system has any printer at all. Without one, 印刷 writes the page to a PDF file and
// the preview takes its page from PDF output.
bool hasPrinter();

// The system's default printer at its own resolution (the printer's normal quality), or PDF
// output when the system has no printer.
std::unique_ptr<QPrinter> makePrinter();

// The page size of an entry of the paper size list; B4 and B5 are the Japanese sizes.
std::optional<QPageSize::PageSizeId> pageSizeFor(int paperIndex);

// The paper of the list entry, portrait. False when the printer refuses it; the printer then
// keeps the paper it had.
bool setPaper(QPrinter &printer, int paperIndex);

// The drawable area of the page in twips.
QSizeF printableTwips(const QPrinter &printer);

} // namespace PrinterSetup
