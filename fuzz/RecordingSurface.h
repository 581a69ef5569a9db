#pragma once

#include "core/print/PrintSurface.h"

#include <QList>
#include <QSizeF>
#include <QString>

// A page that keeps what is drawn on it, in order, with a simple measure: a character is half as
// wide as the font is high (a full-width one as wide), and a line is 1.2 times the font high.
class RecordingSurface : public PrintSurface
{
public:
    struct Drawn
    {
        bool isText = true;
        QString text;
        int fontSize = 0;
        int greyLevel = -1;
        double x1 = 0;
        double y1 = 0;
        double x2 = 0;
        double y2 = 0;
    };

    explicit RecordingSurface(QSizeF size) : m_size(size) {}

    QSizeF printableSize() const override { return m_size; }
    void setFontSize(int points) override { m_fontSize = points; }
    void setGreyLevel(int level) override { m_greyLevel = level; }
    double textWidth(const QString &text) const override
    {
        double width = 0;
        for (const QChar c : text)
            width += c.unicode() < 0x100 ? 10.0 * m_fontSize : 20.0 * m_fontSize;
        return width;
    }
    double lineHeight() const override { return 24.0 * m_fontSize; }
    void drawText(double x, double y, const QString &text) override
    {
        m_drawn.append({true, text, m_fontSize, m_greyLevel, x, y, x, y});
    }
    void drawLine(double x1, double y1, double x2, double y2) override
    {
        m_drawn.append({false, QString(), m_fontSize, m_greyLevel, x1, y1, x2, y2});
    }

    int fontSize() const { return m_fontSize; }
    const QList<Drawn> &drawn() const { return m_drawn; }

private:
    QSizeF m_size;
    int m_fontSize = 10;
    int m_greyLevel = -1;
    QList<Drawn> m_drawn;
};
