#pragma once

#include "core/lists/FileResult.h"

#include <QString>

#include <functional>

class QPageLayout;
class QPainter;

// The printed page as a PDF file, for a system without a printer. The file is replaced only by a
// complete page, so a failed print leaves a file that was there as it was.
namespace PdfFile {

// Draws the page with draw on a PDF of the layout at dotsPerInch and writes it to path. The
// painter's origin is the top left of the layout's printable area. The reason of a failure is a
// sentence for the error box: the path and the system's reason.
FileResult<> write(const QString &path, const QPageLayout &layout, int dotsPerInch,
                   const QString &title, const std::function<void(QPainter &)> &draw);

} // namespace PdfFile
