#pragma once

#include <QString>

#include <functional>
#include <optional>

// The desktop's trash, laid out as freedesktop.org's trash standard has it, so that file
// managers list what the program threw away and can put it back: $XDG_DATA_HOME/Trash for a file
// on the same disk as the data folder, and for a file on any other disk the trash at that disk's
// top, $topdir/.Trash/$uid or $topdir/.Trash-$uid. A file is only ever renamed into a trash,
// never copied across disks.
namespace Trash {

// Moves the file at path into the trash of its disk (a symbolic link as the link itself, not what
// it points to) and returns where it now lies. The note saying where it came from is on disk
// before the file moves, so that a crash in between leaves at worst a note without a file, which
// file managers pass over, never a trashed file that cannot be put back. Nothing when no trash
// would take the file: it is then where it was, and no note is left behind. Without a data folder
// there is no desktop to take a file back from, and no trash at all.
std::optional<QString> put(const QString &path);

// Called with the note's path once the note is on disk and before the file is moved; tests look at
// the disk there.
void setBeforeMoveHookForTests(std::function<void(const QString &infoPath)> hook);

} // namespace Trash
