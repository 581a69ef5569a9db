/*
 * Sends the composed page to the system printer or, when there is none, to a PDF file the user
 * picks. Both paths call fitToPaper before drawing. It sets the paper and writes the clamped
 * margin back into the caller's settings. Drawing then goes through a PainterSurface sized to the
 * printable area, so PageComposition lays out the page the same way on either device. Failures and
 * a cancelled file choice come back as a Result rather than being shown here.
 */
#include "gui/print/PagePrinter.h"

#include "core/print/PageComposition.h"
#include "core/print/PrintPreparation.h"
#include "gui/print/PainterSurface.h"
#include "gui/print/PdfFile.h"
#include "gui/print/PrinterSetup.h"

#include <QPainter>
#include <QPrinter>

namespace PagePrinter {

namespace {

// Where the paper ends below the printable area's top: a device may show what is drawn in its
// bottom margin, but nothing below the paper.
double paperBottomTwips(const QPageLayout &layout)
{
    constexpr double twipsPerPoint = 20;
    // For a page 842 points high whose printable area starts 28 points down: (842 - 28) × 20 =
    // 16280 twips.
    return (layout.fullRectPoints().height() - layout.paintRectPoints().top()) * twipsPerPoint;
}

Result toPdf(QPrinter &pdfOutput, PrintSettings &settings, const ItemTexts &items,
             const std::function<QString()> &choosePdfPath)
{
    const QString path = choosePdfPath();
    // An empty path means the user cancelled, and the settings are left as they were because
    // fitToPaper has not run yet.
    if (path.isEmpty())
        return {Result::Kind::Cancelled, {}, {}, {}};
    const QSizeF printable = fitToPaper(pdfOutput, settings);
    const FileResult<> written =
        PdfFile::write(path, pdfOutput.pageLayout(), pdfOutput.resolution(), pdfOutput.docName(),
                       [&](QPainter &painter) {
                           PainterSurface surface(painter, printable, pdfOutput.resolution(),
                                                  paperBottomTwips(pdfOutput.pageLayout()));
                           PageComposition::compose(surface, settings, items);
                       });
    if (!written.ok())
        return {Result::Kind::Failed,
                {},
                QStringLiteral("PDFファイルの保存に失敗しました。"),
                written.reason()};
    return {Result::Kind::SavedAsPdf, path, {}, {}};
}

} // namespace

QSizeF fitToPaper(QPrinter &printer, PrintSettings &settings)
{
    PrinterSetup::setPaper(printer, settings.paperSize);
    const QSizeF printable = PrinterSetup::printableTwips(printer);
    // The margin is clamped against the printable width, so the settings handed to composition
    // match this paper.
    settings = PrintPreparation::withMarginClamped(settings, printable.width());
    return printable;
}

Result print(PrintSettings &settings, const ItemTexts &items,
             const std::function<QString()> &choosePdfPath)
{
    const std::unique_ptr<QPrinter> printer = PrinterSetup::makePrinter();
    // With no printer on the system the page goes to a PDF file rather than nowhere.
    if (!PrinterSetup::hasPrinter())
        return toPdf(*printer, settings, items, choosePdfPath);

    printer->setCopyCount(PrintPreparation::printerCopies(settings));
    const QSizeF printable = fitToPaper(*printer, settings);
    // This is built up front so that a refused begin and a failed end report the same printer
    // name.
    const Result failed{Result::Kind::Failed,
                        {},
                        QStringLiteral("印刷に失敗しました。"),
                        QStringLiteral("プリンター「%1」が印刷を受け付けませんでした。")
                            .arg(printer->printerName())};
    QPainter painter;
    if (!painter.begin(printer.get()))
        return failed;
    {
        // The surface restores the painter's transform in its destructor, so this block must close
        // before painter.end() is called.
        PainterSurface surface(painter, printable, printer->resolution(),
                               paperBottomTwips(printer->pageLayout()));
        PageComposition::compose(surface, settings, items);
    }
    // Ending the painter ends the document; the printer then prints it.
    return painter.end() ? Result{} : failed;
}

} // namespace PagePrinter
