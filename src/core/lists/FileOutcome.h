#pragma once

#include <QString>

// How an operation on a file ended. Every file operation that either succeeds or fails for one
// reason answers with this, so that callers report the failure the same way.
struct FileOutcome
{
    bool ok = false;
    // When !ok: what the user is told, built from the system's error. Each operation says how it
    // is worded (a whole sentence for an error box, or lines for under a headline).
    QString reason;

    static FileOutcome success() { return {true, QString()}; }
    static FileOutcome failure(const QString &reason) { return {false, reason}; }
};
