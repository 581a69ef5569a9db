#pragma once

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
    // By key; nothing when the stored text does not read as a truth value.
    QHash<QString, std::optional<bool>> switches;
    QString optionString;
};
