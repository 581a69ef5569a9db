/*
 * Writes the options to the settings store on every Options::changed signal, and on request the
 * window's place as well.
 */
#include "gui/app/SettingsKeeper.h"

#include "core/settings/Options.h"
#include "core/settings/SettingsStore.h"
#include "gui/main/Form1.h"

SettingsKeeper::SettingsKeeper(Form1 &window) : QObject(&window)
{
    // The default StoredSettings passed here carries no place, so a change writes only the
    // options.
    connect(&window.options(), &Options::changed, this, [&window] { store(window, {}); });
}

void SettingsKeeper::store(Form1 &window, const StoredSettings &place)
{
    const SettingsStore &settings = window.context().settingsStore();
    // Removal is checked before any write, so a change made during a no-registry run deletes
    // everything instead of writing the store back.
    if (window.options().removeSettingsOnExit() || window.isNoRegistryRun()) {
        settings.removeAll();
        return;
    }
    StoredSettings measured = place;
    measured.pixelRatio = window.pixelRatio();
    settings.write(measured, window.options());
}
