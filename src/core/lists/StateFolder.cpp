#include "core/lists/StateFolder.h"

#include "core/lists/FileErrorText.h"
#include "core/lists/FileSystem.h"
#include "core/lists/SaveJournal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StateFolder {

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

bool trusted(const struct stat &info)
{
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 022) == 0;
}

} // namespace

FileResult<> prepare()
{
    const QString folder = SaveJournal::folder();
    const auto failure = [](int error) {
        return FileResult<>::failure(FileErrorText::reason(error, QString()));
    };
    // The folders above may be shared; the program's own is made for the user alone from the
    // start, so that there is no moment when another could put a file in it.
    QDir().mkpath(QFileInfo(folder).absolutePath());
    if (::mkdir(encoded(folder).constData(), 0700) != 0 && errno != EEXIST)
        return failure(errno);
    struct stat info
    {
    };
    if (::lstat(encoded(folder).constData(), &info) != 0)
        return failure(errno);
    if (!S_ISDIR(info.st_mode))
        return failure(ENOTDIR);
    if (info.st_uid != ::geteuid())
        return failure(EPERM);
    // A folder made by an earlier version is open to everyone's reading.
    if ((info.st_mode & 077) != 0 && ::chmod(encoded(folder).constData(), 0700) != 0)
        return failure(errno);
    if (::access(encoded(folder).constData(), W_OK | X_OK) != 0)
        return failure(errno);
    return FileResult<>::success();
}

Trust trustOf(const QString &path)
{
    struct stat info
    {
    };
    if (::lstat(encoded(path).constData(), &info) != 0)
        return Trust::Missing;
    return trusted(info) ? Trust::Trusted : Trust::Untrusted;
}

Read readTrusted(const QString &path)
{
    // O_NOFOLLOW: a link put in place of the file is not followed anywhere; O_NONBLOCK: a FIFO
    // would otherwise hold the start-up until someone writes to it.
    const int fd =
        ::open(encoded(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return {errno == ENOENT ? Trust::Missing
                                : (errno == ELOOP ? Trust::Untrusted : Trust::Unreadable),
                {}};
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0)
        return {Trust::Unreadable, {}};
    if (!trusted(info))
        return {Trust::Untrusted, {}};
    std::optional<QByteArray> bytes = FileSystem::readAll(fd);
    if (!bytes)
        return {Trust::Unreadable, {}};
    return {Trust::Trusted, std::move(*bytes)};
}

QString setAside(const QString &path)
{
    const QFileInfo info(path);
    const QDir aside(info.absoluteDir().filePath(QStringLiteral("set-aside")));
    if (::mkdir(encoded(aside.path()).constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    QString target = aside.filePath(info.fileName());
    for (int n = 2; QFileInfo(target).exists() || QFileInfo(target).isSymLink(); ++n)
        target = aside.filePath(info.fileName() + QStringLiteral(".%1").arg(n));
    // A rename moves a link as the link, and another user's file without reading it.
    if (std::rename(encoded(path).constData(), encoded(target).constData()) != 0)
        return QString();
    FileSystem::syncFolder(aside.path());
    FileSystem::syncFolder(info.absolutePath());
    return target;
}

std::unique_ptr<QLockFile> lock(const QString &path, std::chrono::milliseconds wait)
{
    auto taken = std::make_unique<QLockFile>(path);
    taken->setStaleLockTime(0);
    if (taken->tryLock(0))
        return taken;
    qint64 pid = 0;
    QString host;
    QString application;
    const QFileInfo info(path);
    // Qt writes the process into the file right after making it; a file still empty a moment
    // later belongs to a copy that died in between, and Qt never takes it for stale.
    if (!taken->getLockInfo(&pid, &host, &application) && info.exists() && info.size() == 0 &&
        info.lastModified().msecsTo(QDateTime::currentDateTime()) > 2000)
        QFile::remove(path);
    if (taken->tryLock(int(wait.count())))
        return taken;
    return nullptr;
}
} // namespace StateFolder
