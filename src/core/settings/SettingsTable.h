#pragma once

#include "core/menu/MenuName.h"

#include <QList>
#include <QString>

// Every key of the settings store with its default, in one place.
namespace SettingsTable {

inline const QString application = QStringLiteral("zumok");
inline const QString windowGroup = QStringLiteral("WinPos");
inline const QString optionGroup = QStringLiteral("onoff");

inline const QString leftKey = QStringLiteral("Left");
inline const QString topKey = QStringLiteral("Top");
inline const QString cradleTopKey = QStringLiteral("cradlepost");
inline const QString cradleLeftKey = QStringLiteral("cradleposl");
// Left, Top and the cradle are twips of the device-independent pixels of a screen with this
// device pixel ratio; on a screen of ratio 2 they are half the twips of the same spot at ratio 1.
// Files from before it was kept were written at 1.
inline const QString pixelRatioKey = QStringLiteral("PixelRatio");
constexpr double pixelRatioDefault = 1.0;
// A stored ratio outside these counts as absent: no screen has it, and the places it scaled
// would be far off any screen.
constexpr double lowestPixelRatio = 0.25;
constexpr double highestPixelRatio = 16.0;
inline const QString optionStringKey = QStringLiteral("tsettei");
inline const QString optionStringDefault = QStringLiteral("111212");
// Where the main window was designed to stand, taken when a stored position is not a number.
constexpr int designedLeft = 5205;
constexpr int designedTop = 3840;

struct Switch
{
    QString key; // also the name of the menu entry that carries the check mark
    bool defaultOn;
};

// In the order they are written at shutdown.
inline const QList<Switch> &switches()
{
    static const QList<Switch> table = {
        {MenuName::saizen, true},    {MenuName::taima, false},    {MenuName::cradleon, false},
        {MenuName::usekinouw, true}, {MenuName::usekinoum, true}, {MenuName::usekinouk, true},
        {MenuName::usekinoue, true}, {MenuName::usekinoup, true}, {MenuName::usekinouh, true},
        {MenuName::usekinouo, true},
    };
    return table;
}

} // namespace SettingsTable
