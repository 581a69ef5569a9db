#pragma once

#include "core/settings/StoredSettings.h"

#include <QObject>

class Form1;

// Keeps the settings store up with the options: every change is written at once, so that a run
// that never reaches its shutdown (killed, the power gone) leaves them as the user set them. The
// window's place is written by the shutdown alone, which ends the same way.
class SettingsKeeper : public QObject
{
    Q_OBJECT
public:
    // From now on; the options must have been read from the store already.
    explicit SettingsKeeper(Form1 &window);

    // The options and, when given, the window's place into the store; every setting removed
    // instead when the run is to leave none behind (レジストリを削除して終了, /noregistry).
    static void store(Form1 &window, const StoredSettings &place);
};
