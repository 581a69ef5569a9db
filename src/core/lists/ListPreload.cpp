#include "core/lists/ListPreload.h"

#include <QFileInfo>
#include <QScopeGuard>

ListPreload::ListPreload(const QString &path, Reader read) : m_path(path), m_reader(std::move(read))
{
    if (m_path.isEmpty())
        return;
    m_long = QFileInfo(m_path).size() >= longList;
    m_done = false;
    if (!m_long)
        begin();
}

ListPreload::~ListPreload()
{
    finish(false);
}

void ListPreload::begin()
{
    if (m_begun || m_path.isEmpty())
        return;
    m_begun = true;
    // A reading that throws (a shortage of memory) is counted as none: opening the list reads it
    // again and meets the shortage where it is reported.
    const bool started = m_reading.start([this] {
        const auto ended = qScopeGuard([this] { markDone(); });
        return m_reader(m_path);
    });
    // No thread to be had: the list is read when it is opened, as without a preload.
    if (!started)
        markDone();
}

void ListPreload::markDone()
{
    std::function<void()> done;
    {
        const std::lock_guard lock(m_mutex);
        m_done = true;
        done = std::move(m_whenDone);
    }
    if (done)
        done();
}

void ListPreload::finish(bool wanted)
{
    // A long list nobody will take is not read at all.
    if (wanted)
        begin();
    else
        m_begun = true;
    if (std::optional<WorkResult<ListFile::LoadResult>> ended = m_reading.wait();
        ended && ended->ok())
        m_read = std::move(*ended).value();
    markDone();
}

bool ListPreload::isReadingLong(const QString &path) const
{
    const std::lock_guard lock(m_mutex);
    return m_long && !m_done && !path.isEmpty() && path == m_path;
}

void ListPreload::readOn()
{
    begin();
}

void ListPreload::whenDone(std::function<void()> done)
{
    {
        const std::lock_guard lock(m_mutex);
        if (!m_done) {
            m_whenDone = std::move(done);
            return;
        }
    }
    done();
}

std::optional<ListFile::LoadResult> ListPreload::take(const QString &path)
{
    finish(path == m_path);
    std::optional<ListFile::LoadResult> read;
    if (path == m_path)
        read = std::move(m_read);
    m_read.reset();
    m_path.clear();
    return read;
}
