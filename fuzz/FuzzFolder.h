#pragma once

#include <QDir>
#include <QTemporaryDir>

// A folder for the files a target writes at every run, in memory where the system offers it:
// a target that writes and syncs a file per run on a disk manages a few dozen runs a second.
inline const QTemporaryDir &fuzzFolder()
{
    static const QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                          ? QStringLiteral("/dev/shm/zumok-fuzz-XXXXXX")
                                          : QDir::tempPath() +
                                                QStringLiteral("/zumok-fuzz-XXXXXX"));
    return folder;
}
