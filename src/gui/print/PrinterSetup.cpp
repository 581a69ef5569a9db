/*
 * Chooses the device a page goes to, sets its paper and measures the drawable area. makePrinter
 * falls back to PDF output when hasPrinter finds no printer, and setPaper maps a paper list index
 * through pageSizeFor.
 */
#include "gui/print/PrinterSetup.h"

#include "core/print/PaperSizes.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace PrinterSetup {

bool hasPrinter()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

std::unique_ptr<QPrinter> makePrinter()
{
    // HighResolution keeps the resolution the printer is set up with instead of the screen's.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!hasPrinter())
        printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setDocName(QStringLiteral("ZUMokスケジューラー"));
    return printer;
}

std::optional<QPageSize::PageSizeId> pageSizeFor(int paperIndex)
{
    const std::optional<PaperSizes::Paper> paper = PaperSizes::forIndex(paperIndex);
    if (!paper)
        return std::nullopt;
    switch (paper->code) {
    // Only these five paper codes have a page size. Any other code, or an index outside the list,
    // gives none.
    case 8:
        return QPageSize::A3;
    case 9:
        return QPageSize::A4;
    case 11:
        return QPageSize::A5;
    case 12:
        return QPageSize::JisB4;
    case 13:
        return QPageSize::JisB5;
    default:
        break;
    }
    return std::nullopt;
}

bool setPaper(QPrinter &printer, int paperIndex)
{
    const std::optional<QPageSize::PageSizeId> id = pageSizeFor(paperIndex);
    const bool paperSet = id && printer.setPageSize(QPageSize(*id));
    // Portrait is set even when the paper is not, and the result is true only if both succeed.
    const bool portrait = printer.setPageOrientation(QPageLayout::Portrait);
    return paperSet && portrait;
}

QSizeF printableTwips(const QPrinter &printer)
{
    // Inches times 1440: a 7.5 by 10 inch area gives 10800 by 14400 twips.
    return printer.pageLayout().paintRect(QPageLayout::Inch).size() * 1440.0;
}

} // namespace PrinterSetup
