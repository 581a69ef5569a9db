/*
 * Matches an item against a search text, either exactly or caselessly through CaselessPattern. It
 * also scans rows forward from a start row for the first match.
 */
#include "core/tools/ItemSearch.h"

#include "core/tools/CaselessPattern.h"

namespace ItemSearch {

bool matches(const QString &item, const QString &text, bool exactOnly)
{
    if (exactOnly)
        return item == text;
    return CaselessPattern(text).foundIn(item);
}

int findFrom(const ItemTexts &rows, const QString &text, bool exactOnly, int startRow)
{
    const qsizetype count = rows.size();
    if (exactOnly) {
        for (qsizetype i = qMax(startRow, 0); i < count; ++i) {
            if (rows.at(i) == text)
                return int(i);
        }
        return -1;
    }
    // The pattern is built once for the whole scan, where matches builds one on every call.
    const CaselessPattern pattern(text);
    for (qsizetype i = qMax(startRow, 0); i < count; ++i) {
        if (pattern.foundIn(rows.at(i)))
            return int(i);
    }
    return -1;
}

int findFrom(const QStringList &rows, const QString &text, bool exactOnly, int startRow)
{
    return findFrom(ItemTexts(rows), text, exactOnly, startRow);
}

} // namespace ItemSearch
