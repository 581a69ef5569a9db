#pragma once

#include "core/lists/ListFile.h"

#include <QString>

#include <optional>
#include <thread>

// A list file read on a thread of its own from the moment the program knows which list it will
// open, so that a long list is decoded while the window is still being built rather than after.
class ListPreload
{
public:
    // Starts reading path at once; an empty path reads nothing.
    explicit ListPreload(const QString &path);
    // Waits for the reading, if it still runs.
    ~ListPreload();
    ListPreload(const ListPreload &) = delete;
    ListPreload &operator=(const ListPreload &) = delete;

    // What was read, when path is the file read and it was not taken before; waits for the
    // reading to end. Anything else gets nothing and lets the reading go.
    std::optional<ListFile::LoadResult> take(const QString &path);

private:
    void finish();

    QString m_path;
    std::optional<ListFile::LoadResult> m_read;
    std::thread m_thread;
};
