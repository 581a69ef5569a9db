#include "core/lists/ListPreload.h"

#include <QFileInfo>
#include <QThread>

#include <new>
#include <system_error>

ListPreload::ListPreload(const QString &path, Reader read) : m_path(path)
{
    if (m_path.isEmpty())
        return;
    // Qt takes the first thread that touches it for its main thread. A read-ahead may begin
    // before the application exists, and its thread opens files; the thread starting it must
    // be known to Qt first, or the application would find itself on a thread not its main one.
    QThread::currentThread();
    m_long = QFileInfo(m_path).size() >= longList;
    m_mayRead = !m_long;
    m_done = false;
    try {
        m_thread = std::thread([this, read = std::move(read)] {
            bool wanted = false;
            {
                std::unique_lock lock(m_mutex);
                m_readOn.wait(lock, [this] { return m_mayRead || !m_wanted; });
                wanted = m_wanted;
            }
            std::optional<ListFile::LoadResult> result;
            try {
                if (wanted)
                    result = read(m_path);
            } catch (const std::bad_alloc &) {
                // Opening the list reads it again and meets the shortage where it is reported.
            }
            std::function<void()> done;
            {
                const std::lock_guard lock(m_mutex);
                m_read = std::move(result);
                m_done = true;
                done = std::move(m_whenDone);
            }
            if (done)
                done();
        });
    } catch (const std::system_error &) {
        // No thread to be had: the list is read when it is opened, as without a preload.
        m_done = true;
    }
}

ListPreload::~ListPreload()
{
    finish(false);
}

void ListPreload::finish(bool wanted)
{
    {
        const std::lock_guard lock(m_mutex);
        // A long list nobody will take is not read at all.
        if (!wanted)
            m_wanted = false;
        else
            m_mayRead = true;
        m_readOn.notify_all();
    }
    if (m_thread.joinable())
        m_thread.join();
}

bool ListPreload::isReadingLong(const QString &path) const
{
    const std::lock_guard lock(m_mutex);
    return m_long && !m_done && !path.isEmpty() && path == m_path;
}

void ListPreload::readOn()
{
    const std::lock_guard lock(m_mutex);
    m_mayRead = true;
    m_readOn.notify_all();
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
