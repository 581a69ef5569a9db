#pragma once

#include "core/print/PrintSurface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>

#include <limits>

class QPainter;

// A PrintSurface on a QPainter, for the printer and the preview alike. Text is measured in twips
// with one font at a fixed size in twips and without hinting, whatever the device, so that the
// preview and the printed page measure every text the same and put it at the same place.
class PainterSurface : public PrintSurface
{
public:
    // The painter draws on a device of dotsPerInch with its origin at the top left of the
    // printable area; the surface takes over its transform and restores it when destroyed.
    // visibleBottomTwips: where the device's page ends below the printable area's top; without
    // it every row is drawn for the device to clip.
    PainterSurface(QPainter &painter, const QSizeF &printableTwips, double dotsPerInch,
                   double visibleBottomTwips = std::numeric_limits<double>::infinity());
    ~PainterSurface() override;

    PainterSurface(const PainterSurface &) = delete;
    PainterSurface &operator=(const PainterSurface &) = delete;

    // The face every surface prints in, at the size of the points.
    static QFont pageFont(int points);

    QSizeF printableSize() const override { return m_size; }
    double visibleBottom() const override { return m_visibleBottom; }
    void setFontSize(int points) override;
    void setGreyLevel(int level) override;
    double textWidth(const QString &text) const override;
    double lineHeight() const override;
    void drawText(double x, double y, const QString &text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;

private:
    QPainter &m_painter;
    QSizeF m_size;
    double m_visibleBottom;
    QFont m_font;
    QFontMetricsF m_metrics;
    QPen m_pen;
};
