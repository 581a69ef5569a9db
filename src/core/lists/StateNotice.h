#pragma once

#include <QString>

// Something found in the state folder at a start that the program did not use and moved aside
// (StateFolder::setAside), to be told to the user once, with where it is now.
struct StateNotice
{
    enum class Kind
    {
        // A list left unsaved whose file is cut short, changed or of another version.
        UnreadableRecovery,
        // A file another user owns or may write, a link, or anything but a regular file.
        Untrusted,
        // The old bytes of a list whose in-place save was cut short, not put back because the
        // list has been changed since.
        OldBytesKept,
        // The same, but too damaged to tell which list they were of.
        UnreadableOldBytes
    };
    Kind kind = Kind::Untrusted;
    // Where the file is now; the state folder's own path when it could not be moved.
    QString path;
    // The list the file was about, where known.
    QString list;
};
