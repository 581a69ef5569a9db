#include "gui/print/PainterSurface.h"

#include "gui/platform/GothicFont.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr double twipsPerPoint = 20.0;
constexpr double twipsPerInch = 1440.0;
} // namespace

PainterSurface::PainterSurface(QPainter &painter, const QSizeF &printableTwips, double dotsPerInch,
                               double visibleBottomTwips)
    : m_painter(painter), m_size(printableTwips), m_visibleBottom(visibleBottomTwips),
      m_font(pageFont(10)), m_metrics(m_font), m_pen(Qt::black, 0)
{
    m_painter.save();
    const double scale = dotsPerInch / twipsPerInch;
    m_painter.scale(scale, scale);
    // Rules stay crisp one-pixel lines; only text is smoothed.
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    m_painter.setFont(m_font);
    m_painter.setPen(m_pen);
}

PainterSurface::~PainterSurface()
{
    m_painter.restore();
}

QFont PainterSurface::pageFont(int points)
{
    QFont font = GothicFont(points, false);
    // A pixel size is taken as it stands on every device; a point size would be turned into
    // pixels by each device's own resolution. In twips a point is 20 pixels, fine enough to
    // measure without rounding errors that show.
    font.setPixelSize(std::max(1, int(points * twipsPerPoint)));
    // Hinting fits glyphs to the device's pixel grid and so changes widths from device to device.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void PainterSurface::setFontSize(int points)
{
    m_font = pageFont(points);
    m_metrics = QFontMetricsF(m_font);
    m_painter.setFont(m_font);
}

void PainterSurface::setGreyLevel(int level)
{
    const int grey = std::clamp(level, 0, 255);
    m_pen.setColor(QColor(grey, grey, grey));
    m_painter.setPen(m_pen);
}

double PainterSurface::textWidth(const QString &text) const
{
    return m_metrics.horizontalAdvance(text);
}

double PainterSurface::lineHeight() const
{
    return m_metrics.height();
}

void PainterSurface::drawText(double x, double y, const QString &text)
{
    // Rows can run far past the page (there is no page break) and a pasted margin can put text
    // far to either side; nothing of that would show, and the painter is spared the work.
    if (text.isEmpty() || y >= m_size.height() || y + lineHeight() <= 0 || x >= m_size.width())
        return;
    if (x < 0 && x + textWidth(text) <= 0)
        return;
    m_painter.drawText(QPointF(x, y + m_metrics.ascent()), text);
}

void PainterSurface::drawLine(double x1, double y1, double x2, double y2)
{
    // The composition draws horizontal rules only; one off the page is left out and one running
    // past its sides (a pasted margin can do that) is cut at them.
    if (std::max(y1, y2) < 0 || std::min(y1, y2) > m_size.height())
        return;
    const double left = std::max(std::min(x1, x2), 0.0);
    const double right = std::min(std::max(x1, x2), m_size.width());
    if (left > right)
        return;
    m_painter.drawLine(QPointF(left, y1), QPointF(right, y2));
}
