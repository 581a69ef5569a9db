/*
 * Keeps the five offered paper sizes in a list built on first use; forIndex reads it by position
 * and forCode searches it for a code, each giving nullopt when nothing matches.
 */
#include "core/print/PaperSizes.h"

namespace PaperSizes {

const QList<Paper> &all()
{
    static const QList<Paper> papers = {
        {8, QStringLiteral("A3"), 297, 420},  {9, QStringLiteral("A4"), 210, 297},
        {11, QStringLiteral("A5"), 148, 210}, {12, QStringLiteral("B4"), 257, 364},
        {13, QStringLiteral("B5"), 182, 257},
    };
    return papers;
}

std::optional<Paper> forIndex(int index)
{
    if (index < 0 || index >= all().size())
        return std::nullopt;
    return all().at(index);
}

std::optional<Paper> forCode(int code)
{
    for (const Paper &paper : all()) {
        if (paper.code == code)
            return paper;
    }
    return std::nullopt;
}

} // namespace PaperSizes
