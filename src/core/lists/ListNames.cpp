/*
 * Builds a date list's file name, with month and day written without leading zeros.
 */
#include "ListNames.h"

namespace ListNames {

QString kanjiForm(const QDate &date)
{
    return QStringLiteral("%1年%2月%3日.txt").arg(date.year()).arg(date.month()).arg(date.day());
}

QString dashForm(const QDate &date)
{
    return QStringLiteral("%1-%2-%3.txt").arg(date.year()).arg(date.month()).arg(date.day());
}

} // namespace ListNames
