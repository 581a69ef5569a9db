#pragma once

#include <QString>

// A plain reason for a failed file operation, from the system's error code, so that the user
// reads "no space left" rather than the toolkit's "unknown error".
namespace FileErrorText {

// systemError is the errno value right after the failing call; fallback is used for codes
// without a sentence of their own.
QString reason(int systemError, const QString &fallback);

// A FIFO, device or socket where a file was to be written.
QString notRegularFile();

// A file rewritten in place needs a copy of its old bytes in the state folder first.
QString noCopyOfOldBytes();

// The sentence for a file that could not be written: what failed, the path and the reason.
QString writeFailure(const QString &path, const QString &reason);

} // namespace FileErrorText
