#include "CleanItemText.h"

namespace {
// Japanese input methods produce the ideographic space as readily as the ASCII one, and an item
// framed by either looks the same on screen, so both are trimmed.
bool isTrimmedSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x3000);
}
} // namespace

QString CleanItemText(const QString &text)
{
    QString result = text;
    result.remove(QLatin1Char('\t'));
    qsizetype begin = 0;
    qsizetype end = result.size();
    while (begin < end && isTrimmedSpace(result.at(begin)))
        ++begin;
    while (end > begin && isTrimmedSpace(result.at(end - 1)))
        --end;
    return result.mid(begin, end - begin);
}
