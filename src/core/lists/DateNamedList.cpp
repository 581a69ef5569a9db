/*
 * Forms the two file names a day's list may have, with year, month and day written without leading
 * zeros, and checks the program folder for each.
 */
#include "core/lists/DateNamedList.h"

#include "core/common/ProgramFolder.h"
#include "core/lists/FileSystem.h"

QString DateNamedList::kanjiForm(const QDate &date)
{
    return QStringLiteral("%1年%2月%3日.txt").arg(date.year()).arg(date.month()).arg(date.day());
}

QString DateNamedList::dashForm(const QDate &date)
{
    return QStringLiteral("%1-%2-%3.txt").arg(date.year()).arg(date.month()).arg(date.day());
}

DateNamedList DateNamedList::find(const ProgramFolder &folder, const QDate &date)
{
    DateNamedList list;
    list.date = date;
    list.kanjiName = kanjiForm(date);
    list.dashName = dashForm(date);
    list.kanjiPath = folder.resolve(list.kanjiName);
    list.dashPath = folder.resolve(list.dashName);
    // Both names are checked even when the first exists, since bothExist(), path() and name() need
    // each flag.
    list.kanjiExists = FileSystem::fileExists(list.kanjiPath);
    list.dashExists = FileSystem::fileExists(list.dashPath);
    return list;
}
