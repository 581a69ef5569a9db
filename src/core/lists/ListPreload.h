#pragma once

#include "core/lists/ListFile.h"

#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// A list file read on a thread of its own from the moment the program knows which list it will
// open: a short one while the window is still being built, a long one once the window shows its
// first lines.
class ListPreload
{
public:
    using Reader = std::function<ListFile::LoadResult(const QString &path)>;

    // From this size on a list is long. Reading one takes longer than building the window, and on
    // a machine with few cores slows that building down without ending much sooner.
    static constexpr qint64 longList = 1 << 20;

    // Starts reading path at once, or for a long list when readOn() is called; an empty path reads
    // nothing.
    explicit ListPreload(const QString &path, Reader read = &ListFile::load);
    // Waits for the reading, if it still runs; one not begun yet never begins.
    ~ListPreload();
    ListPreload(const ListPreload &) = delete;
    ListPreload &operator=(const ListPreload &) = delete;

    // Whether path is the file read ahead, a long one whose reading has not ended yet.
    bool isReadingLong(const QString &path) const;
    // Lets a long list's reading begin.
    void readOn();
    // Calls done once the reading has ended: on the reading thread as it ends, or at once when it
    // already has (or never began).
    void whenDone(std::function<void()> done);

    // What was read, when path is the file read and it was not taken before; reads on and waits for
    // the reading to end. Anything else gets nothing and lets the reading go.
    std::optional<ListFile::LoadResult> take(const QString &path);

private:
    // Waits for the reading thread; unless wanted, a reading not yet begun never begins.
    void finish(bool wanted);

    QString m_path;
    std::optional<ListFile::LoadResult> m_read;
    bool m_long = false;
    mutable std::mutex m_mutex;
    std::condition_variable m_readOn;
    bool m_mayRead = false;
    bool m_wanted = true;
    bool m_done = true;
    std::function<void()> m_whenDone;
    std::thread m_thread;
};
