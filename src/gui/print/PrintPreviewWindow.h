#pragma once

#include "core/print/PrintSettings.h"
#include "core/schedule/ItemTexts.h"

#include <QDialog>
#include <QImage>
#include <QSizeF>
#include <QStringList>

class QLabel;
class QScrollArea;

// Form8, the print preview: the printable area of the page at full size, one twip of the page to
// one twip of the screen, on white. A page larger than the screen scrolls inside a window no
// larger than the screen. Each preview is a new window; closing it discards the page.
class PrintPreviewWindow : public QDialog
{
    Q_OBJECT
public:
    PrintPreviewWindow(QWidget *parent, const QSizeF &printableTwips);

    // Draws the page on the blank preview exactly as the printer would.
    void compose(const PrintSettings &settings, const ItemTexts &items);

    // Centred across the screen with its top at top, kept within the screen's free area.
    void placeAt(int top);

    const QImage &page() const { return m_page; }
    // Pixels per inch of the page as shown.
    double dotsPerInch() const { return m_dpi; }

private:
    QSizeF m_printableTwips;
    double m_dpi = 96;
    QImage m_page;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_view = nullptr;
};
