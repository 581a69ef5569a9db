#pragma once

#include <QString>

// A plain reason for a failed file operation, from the system's error code, so that the user
// reads "no space left" rather than the toolkit's "unknown error".
namespace FileErrorText {

// systemError is the errno value right after the failing call; fallback is used for codes
// without a sentence of their own.
QString reason(int systemError, const QString &fallback);

// The sentence for a file that could not be written: what failed, the path and the reason.
QString writeFailure(const QString &path, const QString &reason);

} // namespace FileErrorText
