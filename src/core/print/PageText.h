#pragma once

#include "core/print/PrintSurface.h"

#include <QStringList>

#include <map>

// The words of a page as it is drawn, for whoever cannot see the picture: a surface that passes
// every drawing on to the real one and keeps the texts, line by line from the top, the texts of
// one line from the left.
class PageText : public PrintSurface
{
public:
    explicit PageText(PrintSurface &drawn) : m_drawn(drawn) {}

    QStringList lines() const;

    QSizeF printableSize() const override { return m_drawn.printableSize(); }
    double visibleBottom() const override { return m_drawn.visibleBottom(); }
    void setFontSize(int points) override { m_drawn.setFontSize(points); }
    void setGreyLevel(int level) override { m_drawn.setGreyLevel(level); }
    double textWidth(const QString &text) const override { return m_drawn.textWidth(text); }
    double lineHeight() const override { return m_drawn.lineHeight(); }
    void drawText(double x, double y, const QString &text) override;
    void drawLine(double x1, double y1, double x2, double y2) override
    {
        m_drawn.drawLine(x1, y1, x2, y2);
    }

private:
    PrintSurface &m_drawn;
    // By top, then by left edge.
    std::map<double, std::multimap<double, QString>> m_texts;
};
