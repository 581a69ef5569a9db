#pragma once

#include "core/lists/ListFile.h"
#include "core/work/BackgroundWork.h"

#include <QString>

#include <functional>
#include <mutex>
#include <optional>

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
    // Starts the reading, unless it has begun or been let go.
    void begin();
    // Waits for the reading; unless wanted, a reading not yet begun never begins.
    void finish(bool wanted);
    // The reading has ended, or will never begin: whoever waits for it hears so, once.
    void markDone();

    QString m_path;
    Reader m_reader;
    bool m_long = false;
    bool m_begun = false;
    std::optional<ListFile::LoadResult> m_read;
    // m_done and m_whenDone are shared with the reading thread.
    mutable std::mutex m_mutex;
    bool m_done = true;
    std::function<void()> m_whenDone;
    BackgroundWork<ListFile::LoadResult> m_reading;
};
