#include "gui/context/ListFileWatcher.h"

#include "core/common/ProgramFolder.h"
#include "core/schedule/ScheduleList.h"
#include "gui/context/MainView.h"

#include <QFileInfo>

namespace {
// One name for a file however it was reached, so that a save under a link is known as a save
// over the file it leads to.
QString resolved(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}
} // namespace

ListFileWatcher::ListFileWatcher(ScheduleList &schedule, const ProgramFolder &folder,
                                 MainView &view, QObject *parent)
    : QObject(parent), m_folder(folder), m_view(view)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(100);
    connect(&m_settle, &QTimer::timeout, this, &ListFileWatcher::lookAgain);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle,
            qOverload<>(&QTimer::start));
    connect(&schedule, &ScheduleList::identityChanged, this, &ListFileWatcher::followIdentity);
}

void ListFileWatcher::remember(const QString &path,
                               const std::optional<FileFingerprint> &fingerprint)
{
    forget();
    m_path = resolved(path);
    m_named = QFileInfo(path).absoluteFilePath();
    m_name = QFileInfo(path).fileName();
    m_fingerprint = fingerprint ? fingerprint : FileFingerprint::take(m_path);
    watch();
}

void ListFileWatcher::rememberRestored(const QString &path,
                                       const std::optional<FileFingerprint> &fingerprint)
{
    FileFingerprint unknown;
    // No file has this size: any file found there differs.
    unknown.stamp.size = -1;
    remember(path, fingerprint.value_or(unknown));
}

bool ListFileWatcher::isCurrent(const QString &path) const
{
    return !m_path.isEmpty() &&
           (resolved(path) == m_path || QFileInfo(path).absoluteFilePath() == m_named);
}

FileFingerprint::Comparison ListFileWatcher::compare() const
{
    // The name leads to another file than the one read or written (a link replaced by a file of
    // its own, as editors and sync tools do it): whatever that file holds, it is not what the
    // list knows.
    if (resolved(m_named) != m_path) {
        const std::optional<FileFingerprint::Stamp> seen = FileFingerprint::Stamp::of(m_named);
        return {
            seen ? FileFingerprint::Change::Rewritten : FileFingerprint::Change::Removed, seen, {}};
    }
    return m_fingerprint->compareWith(m_path);
}

void ListFileWatcher::deletedHere(const QString &path)
{
    if (isCurrent(path))
        forget();
}

bool ListFileWatcher::changedElsewhere(const QString &path)
{
    if (!m_fingerprint || !isCurrent(path))
        return false;
    const FileFingerprint::Comparison found = compare();
    if (found.change == FileFingerprint::Change::None)
        m_fingerprint = found.current;
    return found.change == FileFingerprint::Change::Rewritten;
}

void ListFileWatcher::followIdentity(const ListIdentity &identity)
{
    if (identity.isNewList()) {
        forget();
        return;
    }
    // Reading and saving tell what they saw before they name the file; a list that comes to name
    // a file any other way takes the file as it is now.
    const QString path = m_folder.resolve(identity.path);
    if (resolved(path) != m_path)
        remember(path, std::nullopt);
}

void ListFileWatcher::forget()
{
    m_settle.stop();
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_path.clear();
    m_named.clear();
    m_name.clear();
    m_fingerprint.reset();
    m_told.reset();
}

void ListFileWatcher::watch()
{
    if (m_path.isEmpty())
        return;
    // The file itself for changes in place; its folder for a replace by rename, which leaves the
    // file's own watch on the old file, and for a file that is gone and comes back.
    if (QFileInfo(m_path).isFile() && !m_watcher.files().contains(m_path))
        m_watcher.addPath(m_path);
    for (const QString &folder :
         {QFileInfo(m_path).absolutePath(), QFileInfo(m_named).absolutePath()}) {
        if (!m_watcher.directories().contains(folder))
            m_watcher.addPath(folder);
    }
}

void ListFileWatcher::lookAgain()
{
    if (!m_fingerprint)
        return;
    watch();
    const FileFingerprint::Comparison found = compare();
    if (found.change == FileFingerprint::Change::None) {
        // Written back as it was, or only touched: nothing to tell.
        m_fingerprint = found.current;
        m_told.reset();
        return;
    }
    if (m_told && *m_told == found.seen)
        return;
    m_told = found.seen;
    m_view.setStatus(QStringLiteral("「%1」が他のプログラムによって変更されました。").arg(m_name));
}
