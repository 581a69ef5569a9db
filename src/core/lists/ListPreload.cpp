#include "core/lists/ListPreload.h"

#include <QThread>

#include <new>
#include <system_error>

ListPreload::ListPreload(const QString &path) : m_path(path)
{
    if (m_path.isEmpty())
        return;
    // Qt takes the first thread that touches it for its main thread. A read-ahead may begin
    // before the application exists, and its thread opens files; the thread starting it must
    // be known to Qt first, or the application would find itself on a thread not its main one.
    QThread::currentThread();
    try {
        m_thread = std::thread([this] {
            try {
                m_read = ListFile::load(m_path);
            } catch (const std::bad_alloc &) {
                // Opening the list reads it again and meets the shortage where it is reported.
            }
        });
    } catch (const std::system_error &) {
        // No thread to be had: the list is read when it is opened, as without a preload.
    }
}

ListPreload::~ListPreload()
{
    finish();
}

void ListPreload::finish()
{
    if (m_thread.joinable())
        m_thread.join();
}

std::optional<ListFile::LoadResult> ListPreload::take(const QString &path)
{
    finish();
    std::optional<ListFile::LoadResult> read;
    if (path == m_path)
        read = std::move(m_read);
    m_read.reset();
    m_path.clear();
    return read;
}
