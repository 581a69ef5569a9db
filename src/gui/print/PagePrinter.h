#pragma once

#include "core/print/PrintSettings.h"
#include "core/schedule/ItemTexts.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;

// The composed page on paper: the system's printer, or a PDF file the user names where the
// system has none. What happened comes back as a value, for the dialog to show and report.
namespace PagePrinter {

struct Result
{
    enum class Kind
    {
        Printed,
        SavedAsPdf,
        Cancelled,
        Failed
    };
    Kind kind = Kind::Printed;
    // SavedAsPdf: the file written.
    QString pdfPath;
    // Failed: the headline and the reason, for the error report.
    QString headline;
    QString reason;
};

// Sets the printer's paper, holds the settings' margin to what the page can take and gives the
// printable size in twips.
QSizeF fitToPaper(QPrinter &printer, PrintSettings &settings);

// Prints the items on the page the settings describe; settings' margin comes back held to the
// paper unless the user cancelled the choice of a PDF file (choosePdfPath answers empty).
Result print(PrintSettings &settings, const ItemTexts &items,
             const std::function<QString()> &choosePdfPath);

} // namespace PagePrinter
