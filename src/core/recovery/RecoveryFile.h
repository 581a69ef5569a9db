#pragma once

#include "core/lists/FileFingerprint.h"
#include "core/lists/FileResult.h"
#include "core/schedule/ScheduleSnapshot.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// What a recovery file holds: a whole schedule, exactly as it was, in a form read back without
// loss whatever the texts contain, with what the list's file was like then. A version line; the
// program folder of the copy that wrote it (a list opened by a bare name lies there); the list's
// file as the list last read or wrote it, if it did; then every text as its length in UTF-16
// code units and the code units, little-endian: the identity (title, path, caption), the active
// item, its elapsed value and the time it became active, the memo, the table of elapsed values,
// and the pending items, each with its index into that table. An end line and a SHA-256 of
// everything before it close the file, so that a file cut short or changed is never taken for a
// list.
namespace RecoveryFile {

struct Contents
{
    ScheduleSnapshot snapshot;
    // Empty in a file of the first version, which did not say.
    QString programFolder;
    std::optional<FileFingerprint> fingerprint;
};

QByteArray encode(const Contents &contents);
// Nothing when the bytes are not such a file, whole and unchanged. Files of the first version
// (no program folder, no fingerprint, no checksum) are still read.
std::optional<Contents> decode(QByteArrayView bytes);

// The contents as the whole file at path, which keeps its old bytes until the new ones are
// complete on disk, and whose name is durable when this returns.
FileResult<> write(const QString &path, const Contents &contents);

enum class Found
{
    Recovered,
    Missing,
    // Not the user's own file, or one others could have written: not to be used.
    Untrusted,
    // The user's file, but cut short, changed or of another version.
    Unreadable
};
struct Read
{
    Found found = Found::Missing;
    Contents contents;
};
Read read(const QString &path);

// The schedule as it would be read back from its list file: every line of an item its own item,
// tabs and the spaces around it gone, empty items dropped, and the first item the active one.
// Each item keeps its elapsed value; the pieces of one item share it.
ScheduleSnapshot withListRules(ScheduleSnapshot snapshot);

// Nothing the user could lose: no item and no memo.
bool isEmpty(const ScheduleSnapshot &snapshot);

} // namespace RecoveryFile
