#pragma once

#include "core/common/Clock.h"
#include "core/common/ProgramFolder.h"
#include "core/common/UserDialogs.h"
#include "core/lists/StateNotice.h"
#include "core/settings/SettingsStore.h"
#include "core/tools/RandomSource.h"

#include <QString>

#include <vector>

class ListPreload;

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
    // Today's list, when its reading began before the window was built; may be null.
    ListPreload *preload = nullptr;
    // What the state folder held that was not used, found before the window existed.
    std::vector<StateNotice> stateNotices = {};
};
