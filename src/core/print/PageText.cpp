#include "core/print/PageText.h"

void PageText::drawText(double x, double y, const QString &text)
{
    m_drawn.drawText(x, y, text);
    // What lies beyond the paper's end is not on the page.
    if (y < m_drawn.visibleBottom() && !text.trimmed().isEmpty())
        m_texts[y].emplace(x, text);
}

QStringList PageText::lines() const
{
    QStringList lines;
    for (const auto &[top, texts] : m_texts) {
        QStringList line;
        for (const auto &[left, text] : texts)
            line << text;
        lines << line.join(QLatin1Char(' '));
    }
    return lines;
}
