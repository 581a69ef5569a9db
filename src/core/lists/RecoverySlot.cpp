/*
 * Hands out recovery file paths in the state folder. Each path is guarded by a lock file beside
 * it, and the slot holds that lock for as long as it lives. claim makes a fresh, randomly named
 * path, and leftBehind picks up earlier files whose lock no running copy holds. takeOver moves
 * another slot's file onto this slot's path.
 */
#include "core/lists/RecoverySlot.h"

#include "core/lists/SaveJournal.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QUuid>

#include <cstdio>

namespace {

const QString prefix = QStringLiteral("recovery-");
const QString suffix = QStringLiteral(".zumok");

QString lockPathOf(const QString &path)
{
    return path + QStringLiteral(".lock");
}

// A lock is taken from another copy only when that copy is gone, however long it has run.
std::unique_ptr<QLockFile> lockOf(const QString &path)
{
    auto lock = std::make_unique<QLockFile>(lockPathOf(path));
    lock->setStaleLockTime(0);
    // A timeout of 0 tries once without waiting; a lock another live copy holds gives nullptr.
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

} // namespace

RecoverySlot::RecoverySlot(const QString &path, std::unique_ptr<QLockFile> lock)
    : m_path(path), m_lock(std::move(lock))
{
}

RecoverySlot::~RecoverySlot() = default;

std::unique_ptr<RecoverySlot> RecoverySlot::claim()
{
    const QDir folder(SaveJournal::folder());
    // Creates the state folder and any missing parents; claim gives nothing when that fails.
    if (!folder.mkpath(QStringLiteral(".")))
        return nullptr;
    const QString path =
        folder.filePath(prefix + QUuid::createUuid().toString(QUuid::WithoutBraces) + suffix);
    std::unique_ptr<QLockFile> lock = lockOf(path);
    if (!lock)
        return nullptr;
    return std::unique_ptr<RecoverySlot>(new RecoverySlot(path, std::move(lock)));
}

std::vector<std::unique_ptr<RecoverySlot>> RecoverySlot::leftBehind()
{
    std::vector<std::unique_ptr<RecoverySlot>> found;
    const QDir folder(SaveJournal::folder());
    const QStringList names =
        folder.entryList({prefix + QLatin1Char('*') + suffix}, QDir::Files, QDir::Time);
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        // Files whose lock cannot be taken right now are skipped, so a file another running copy
        // holds is never returned.
        if (std::unique_ptr<QLockFile> lock = lockOf(path))
            found.push_back(std::unique_ptr<RecoverySlot>(new RecoverySlot(path, std::move(lock))));
    }
    return found;
}

void RecoverySlot::removeFile() const
{
    // Only the recovery file goes; this slot keeps its lock.
    QFile::remove(m_path);
}

bool RecoverySlot::takeOver(const RecoverySlot &other)
{
    // A rename within the folder replaces this slot's file whole: there is never a moment
    // without either file.
    return std::rename(QFile::encodeName(other.m_path).constData(),
                       QFile::encodeName(m_path).constData()) == 0;
}
