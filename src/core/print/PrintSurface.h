#pragma once

#include <QSizeF>
#include <QString>

#include <limits>

// A page the composition draws on: the printer or the preview. Everything is in twips
// (1/1440 inch) from the top left corner of the printable area, x to the right, y downward. The
// composition keeps the current position itself, so both surfaces receive the same coordinates;
// a surface only has to measure and draw.
class PrintSurface
{
public:
    virtual ~PrintSurface() = default;

    // The drawable page area.
    virtual QSizeF printableSize() const = 0;

    // Nothing whose top lies below this can be seen (the paper ends there), so the composition
    // stops before it rather than lay out rows for nobody. A surface that keeps every drawing has
    // no such end.
    virtual double visibleBottom() const { return std::numeric_limits<double>::infinity(); }

    // Size in points of the text measured and drawn next; the face stays the surface's own.
    virtual void setFontSize(int points) = 0;

    // Colour of the text and lines drawn next: red, green and blue all at level (0 black,
    // 255 white).
    virtual void setGreyLevel(int level) = 0;

    // Width of the text in the current font.
    virtual double textWidth(const QString &text) const = 0;

    // How far one printed line moves down in the current font.
    virtual double lineHeight() const = 0;

    // The text with its left edge at x and its top at y, in the current font and colour.
    virtual void drawText(double x, double y, const QString &text) = 0;

    // A straight line of the surface's default width in the current colour.
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
};
