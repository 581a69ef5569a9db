#pragma once

#include "core/lists/DiscardOutcome.h"
#include "core/lists/FileResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

namespace FileSystem {
// Only a regular file counts (after following links), whatever its permission bits or hidden
// name; a folder, device, FIFO or socket of that name does not.
bool fileExists(const QString &path);
// A chosen name without an extension gets ".suffix", as a typed name does in the system's dialog.
QString withSuffix(const QString &path, const QString &suffix);
// True when the last four characters are ".txt" in any letter case.
bool hasTxtExtension(const QString &path);

// Deletes the file and says why when it could not: the path and the system's reason, one line
// each, for under a headline.
FileResult<> remove(const QString &path);
// Moves the file to the desktop's trash (Trash::put), where it can be taken back from; a file no
// trash will take is deleted for good instead, as remove does. Says which of the two happened, or
// why the file is still there.
DiscardOutcome discard(const QString &path);

// Makes the names in folder durable: after a rename or a new file, before anything that relies
// on them (removing what the new file replaces) happens.
void syncFolder(const QString &folder);

// Reads what is left of an open descriptor to its end, handing it to take a piece at a time;
// interrupted reads are taken up again. False on a read error (errno then says why), once the
// pieces before it have been handed over.
bool readEach(int fd, const std::function<void(QByteArrayView piece)> &take);
// The same gathered into one array; nothing when a read fails.
std::optional<QByteArray> readAll(int fd);
} // namespace FileSystem
