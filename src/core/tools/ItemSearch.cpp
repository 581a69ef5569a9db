#include "core/tools/ItemSearch.h"

namespace ItemSearch {

bool matches(const QString &item, const QString &text, bool exactOnly)
{
    if (exactOnly)
        return item == text;
    return item.toLower().contains(text.toLower());
}

int findFrom(const QStringList &rows, const QString &text, bool exactOnly, int startRow)
{
    const QString lowered = text.toLower();
    for (qsizetype i = qMax(startRow, 0); i < rows.size(); ++i) {
        const QString &row = rows.at(i);
        if (exactOnly ? row == text : row.toLower().contains(lowered))
            return int(i);
    }
    return -1;
}

} // namespace ItemSearch
