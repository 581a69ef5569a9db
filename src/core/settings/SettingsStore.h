#pragma once

#include "core/settings/StoredSettings.h"

#include <QString>

class Options;

// The per-user settings store of the application, one INI file. Reading never fails: absent or
// unreadable values come back as the defaults of SettingsTable.
class SettingsStore
{
public:
    explicit SettingsStore(const QString &filePath);

    // $XDG_CONFIG_HOME/zumok.conf (or its platform equivalent).
    static QString defaultFilePath();

    QString filePath() const { return m_filePath; }
    StoredSettings read() const;
    // Writes every value; a failed write is skipped. Left and top only when given; those already
    // stored are brought to the ratio written.
    void write(const StoredSettings &settings) const;
    // The same, with the options taken into (and out of) options in one go; the result keeps
    // the window's place and the cradle, measured for a screen of device pixel ratio pixelRatio.
    StoredSettings read(Options &options, double pixelRatio) const;
    void write(StoredSettings settings, const Options &options) const;
    // Leaves no file behind; removing what is not there is no error.
    void removeAll() const;

private:
    // False when something other than a regular file stands at the path.
    bool isUsable() const;

    QString m_filePath;
};
