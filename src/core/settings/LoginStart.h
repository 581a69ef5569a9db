#pragma once

#include "core/lists/FileResult.h"

#include <QString>

// The desktop entry in the user's autostart folder that starts the program with the session, so
// that reminders come without anyone having to remember to start it. Whether the entry is there
// is the whole state: nothing about it is kept in the settings.
namespace LoginStart {

// $XDG_CONFIG_HOME/autostart/zumok.desktop, or under ~/.config when the variable is not set.
QString entryPath();

// One argument of an Exec line, as the desktop reads it back: left as it is when it holds no
// character the line reserves, otherwise in double quotes with ", `, $ and \ escaped; "%" is
// doubled, and last the escapes every string value takes (\\, \n, \t, \r) are applied.
QString execArgument(const QString &argument);

// The installed entry's text with the Exec line of its [Desktop Entry] group starting program
// (added to the group when it has none); every other line stays as it was.
QString entryText(const QString &installedEntry, const QString &program);

bool isOn();

// Writes the entry whole (the autostart folder is made when missing). A failure's reason is the
// path and the system's reason, one line each, for under a headline.
FileResult<> switchOn(const QString &installedEntry, const QString &program);
// Removes the entry; an entry already gone counts as removed.
FileResult<> switchOff();

} // namespace LoginStart
