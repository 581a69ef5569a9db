#include "core/schedule/CleanItemText.h"

namespace {
// Japanese input methods produce the ideographic space as readily as the ASCII one, and an item
// framed by either looks the same on screen, so both are trimmed.
bool isTrimmedSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x3000);
}
} // namespace

QStringView TrimItemSpaces(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmedSpace(text.at(begin)))
        ++begin;
    while (end > begin && isTrimmedSpace(text.at(end - 1)))
        --end;
    return text.sliced(begin, end - begin);
}

QString CleanItemText(const QString &text)
{
    QString result = text;
    result.remove(QLatin1Char('\t'));
    const QStringView trimmed = TrimItemSpaces(result);
    // Nothing to cut: the text is shared, not copied.
    if (trimmed.size() == result.size())
        return result;
    return trimmed.toString();
}
