#include "core/lists/SaveJournal.h"

#include "core/lists/FileSystem.h"
#include "core/lists/InPlaceWrite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString &folderOverride()
{
    static QString folder;
    return folder;
}

const QByteArray header = QByteArrayLiteral("zumok old bytes 1\n");

QByteArray digest(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QString keyOf(const QString &target)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(target), QCryptographicHash::Sha1).toHex());
}

QString keptPath(const QString &key)
{
    return QDir(SaveJournal::folder()).filePath(key + QStringLiteral(".old"));
}

QString lockPath(const QString &key)
{
    return QDir(SaveJournal::folder()).filePath(key + QStringLiteral(".lock"));
}

// The copy of a file's old bytes: header, the file's path, the length and digest of the bytes
// that were to replace them, one line each, then the old bytes.
struct Kept
{
    QString target;
    qint64 newSize = -1;
    QByteArray newDigest;
    QByteArray old;
};

std::optional<Kept> readKept(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readLine() != header)
        return std::nullopt;
    Kept kept;
    kept.target = QFile::decodeName(QByteArray::fromPercentEncoding(file.readLine().chopped(1)));
    bool sized = false;
    kept.newSize = file.readLine().trimmed().toLongLong(&sized);
    kept.newDigest = file.readLine().trimmed();
    kept.old = file.readAll();
    if (!sized || kept.target.isEmpty() || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return kept;
}

// Puts the old bytes back unless the save got to its end; the copy goes once the file is right.
// A file that cannot be opened now keeps its copy for another try; one that is gone needs none.
bool repair(const QString &copyPath)
{
    const std::optional<Kept> kept = readKept(copyPath);
    if (!kept) {
        QFile::remove(copyPath);
        return false;
    }
    const int fd = ::open(QFile::encodeName(kept->target).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            QFile::remove(copyPath);
        return false;
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    const std::optional<QByteArray> read = FileSystem::readAll(fd);
    if (!read)
        return false;
    const QByteArray &now = *read;
    const bool finished = now.size() == kept->newSize && digest(now) == kept->newDigest;
    const bool untouched = now == kept->old;
    if (finished || untouched) {
        QFile::remove(copyPath);
        return false;
    }
    if (!InPlaceWrite::overwrite(fd, kept->old).ok)
        return false;
    QFile::remove(copyPath);
    return true;
}

} // namespace

QString SaveJournal::folder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state))
        state = QDir::home().filePath(QStringLiteral(".local/state"));
    return QDir(state).filePath(QStringLiteral("zumok"));
}

void SaveJournal::setFolderForTests(const QString &folder)
{
    folderOverride() = folder;
}

SaveJournal::SaveJournal(const QString &target) : m_target(target), m_key(keyOf(target))
{
    if (!QDir().mkpath(folder()))
        return;
    const QFileInfo before(lockPath(m_key));
    const bool leftBehind = before.exists();
    const QDateTime since = before.lastModified();
    m_lock = std::make_unique<QLockFile>(lockPath(m_key));
    // A lock is taken from a copy of the program only when that copy is gone, however long a save
    // of a long list takes.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(5000)) {
        m_lock.reset();
        return;
    }
    if (leftBehind)
        m_interruptedSince = since;
    if (QFileInfo::exists(keptPath(m_key)))
        repair(keptPath(m_key));
}

SaveJournal::~SaveJournal() = default;

bool SaveJournal::isLocked() const
{
    return m_lock != nullptr;
}

void SaveJournal::Fingerprint::add(QByteArrayView bytes)
{
    m_hash.addData(bytes);
    m_size += bytes.size();
}

QByteArray SaveJournal::Fingerprint::digest() const
{
    return m_hash.resultView().toByteArray().toHex();
}

bool SaveJournal::keepOldBytes(const QByteArray &old, const QByteArray &replacement)
{
    Fingerprint fingerprint;
    fingerprint.add(replacement);
    return keepOldBytes(old, fingerprint);
}

bool SaveJournal::keepOldBytes(const QByteArray &old, const Fingerprint &replacement)
{
    if (!isLocked())
        return false;
    QSaveFile file(keptPath(m_key));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray head = header + QFile::encodeName(m_target).toPercentEncoding() + '\n' +
                            QByteArray::number(replacement.size()) + '\n' + replacement.digest() +
                            '\n';
    if (file.write(head) != head.size() || file.write(old) != old.size() || !file.commit())
        return false;
    // The copy must outlive a crash just as the file it guards: its name is made durable too.
    const int folderFd = ::open(QFile::encodeName(folder()).constData(), O_RDONLY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

void SaveJournal::forgetOldBytes()
{
    QFile::remove(keptPath(m_key));
}

QStringList SaveJournal::repairInterrupted()
{
    QStringList repaired;
    const QDir dir(folder());
    for (const QString &name : dir.entryList({QStringLiteral("*.old")}, QDir::Files)) {
        const QString key = name.chopped(4);
        QLockFile lock(lockPath(key));
        lock.setStaleLockTime(0);
        // A save still running in another copy of the program is its own business.
        if (!lock.tryLock(0))
            continue;
        const std::optional<Kept> kept = readKept(dir.filePath(name));
        if (repair(dir.filePath(name)) && kept)
            repaired.append(kept->target);
    }
    return repaired;
}
