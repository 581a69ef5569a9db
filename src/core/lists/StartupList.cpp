/*
 * Picks the list a start-up opens: today's date-named list when exactly one of its names exists,
 * otherwise the yotei file in the program folder if present, else nothing.
 */
#include "core/lists/StartupList.h"

#include "core/common/AppText.h"
#include "core/common/ProgramFolder.h"
#include "core/lists/FileSystem.h"

StartupList StartupList::find(const ProgramFolder &folder, const QDate &today)
{
    StartupList list;
    list.todays = DateNamedList::find(folder, today);
    // With both of today's names present, path stays empty and isYotei false, without falling back
    // to yotei; the caller can still see both names in todays.
    if (list.todays.bothExist())
        return list;
    if (list.todays.anyExists()) {
        list.path = folder.resolve(list.todays.path());
        return list;
    }
    const QString yotei = folder.resolve(AppText::yoteiFileName());
    if (FileSystem::fileExists(yotei)) {
        list.path = yotei;
        list.isYotei = true;
    }
    return list;
}
