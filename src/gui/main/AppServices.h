#pragma once

#include "Clock.h"
#include "ProgramFolder.h"
#include "RandomSource.h"
#include "SettingsStore.h"
#include "UserDialogs.h"

#include <QString>

// What the main window takes from outside, so that tests can hand in their own clock, dialogs,
// random numbers, program folder and settings file.
struct AppServices
{
    const Clock &clock;
    UserDialogs &dialogs;
    RandomSource &random;
    ProgramFolder programFolder;
    SettingsStore settings;
    QString commandLine;
};
