#pragma once

#include "core/lists/DateNamedList.h"

#include <QDate>
#include <QString>

class ProgramFolder;

// The list a start-up opens by itself: today's date-named list, or else yotei.txt in the program
// folder. When both of today's names exist, neither is opened.
struct StartupList
{
    DateNamedList todays;
    // The file to open, resolved in the program folder; empty when none is.
    QString path;
    bool isYotei = false;

    static StartupList find(const ProgramFolder &folder, const QDate &today);
};
