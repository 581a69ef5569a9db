#pragma once

#include "core/settings/SettingsTable.h"

#include <QHash>
#include <QString>
#include <optional>

// What the settings store holds for one run, as read at start-up and written at shutdown.
struct StoredSettings
{
    // Window frame position in twips; nothing when absent (centred), the designed position when
    // the stored text is not a number.
    std::optional<int> left;
    std::optional<int> top;
    qint16 cradleTop = 0;
    qint16 cradleLeft = 0;
    // The device pixel ratio of the screen the places above are measured on.
    double pixelRatio = SettingsTable::pixelRatioDefault;
    // By key; nothing when the stored text does not read as a truth value.
    QHash<QString, std::optional<bool>> switches;
    QString optionString;

    // The same places as a screen of device pixel ratio ratio measures them: the same spot of the
    // screen, not the same number. A cradle beyond the 16-bit range keeps its nearest end.
    StoredSettings atPixelRatio(double ratio) const;
};
