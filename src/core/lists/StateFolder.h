#pragma once

#include "core/lists/FileResult.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>

class QLockFile;

// The per-user state folder (SaveJournal::folder()) and what in it may be acted on. What the
// program finds there at a start is written back over lists and offered as the user's work, so a
// file counts only when nobody else can have put it there: a regular file under its own name (no
// link followed), the user's own, that no one else may write, in a folder only the user may enter.
namespace StateFolder {

// Makes the folder when missing and keeps it the user's alone (0700). Fails, with the system's
// reason as a sentence, when it cannot be made, is no folder of the user's, or cannot be written.
FileResult<> prepare();

enum class Trust
{
    Trusted,
    // Gone, or never there.
    Missing,
    // A link, another user's file, one others may write, or no regular file.
    Untrusted,
    // Trusted, but its bytes could not all be read.
    Unreadable
};
struct Read
{
    Trust trust = Trust::Missing;
    QByteArray bytes;
};
// The whole file, when it can be trusted; checked on the file actually opened.
Read readTrusted(const QString &path);
// The same check without reading.
Trust trustOf(const QString &path);

// Moves a file that is not to be used again (another user's, unreadable, or one the user may want
// back by hand) out of the way into the folder "set-aside" beside it, so that it is reported
// once rather than at every start. Returns where it went; empty when it could not be moved.
QString setAside(const QString &path);

// The lock file at path, taken from another copy of the program only when that copy is gone,
// however long it has held it; waits up to wait for it. A lock file left empty (a copy killed
// between making it and writing its process into it) names nobody: once it is older than any
// copy takes to write it, it is taken too. Nothing when the lock is held.
std::unique_ptr<QLockFile> lock(const QString &path, std::chrono::milliseconds wait);

} // namespace StateFolder
