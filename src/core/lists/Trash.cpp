#include "core/lists/Trash.h"

#include "core/lists/FileSystem.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Trash {

namespace {

std::function<void(const QString &)> &beforeMoveHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

std::optional<struct stat> lstatOf(const QByteArray &path)
{
    struct stat status;
    if (::lstat(path.constData(), &status) != 0)
        return std::nullopt;
    return status;
}

std::optional<struct stat> statOf(const QByteArray &path)
{
    struct stat status;
    if (::stat(path.constData(), &status) != 0)
        return std::nullopt;
    return status;
}

QByteArray parentOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

std::optional<QByteArray> resolved(const QByteArray &path)
{
    char real[PATH_MAX];
    if (!::realpath(path.constData(), real))
        return std::nullopt;
    return QByteArray(real);
}

// A name only lasts a crash once the folder holding it is on disk too.
void syncFolder(const QByteArray &folder)
{
    FileSystem::syncFolder(QFile::decodeName(folder));
}

// The trashed lists are the user's alone to look through: a folder of the trash is made private.
bool makePrivate(const QByteArray &folder)
{
    if (::mkdir(folder.constData(), 0700) != 0)
        return false;
    syncFolder(parentOf(folder));
    return true;
}

// A folder of a trash the user owns, made when missing: whatever stands there as a folder, a link
// to one included, is taken.
bool trashFolder(const QByteArray &folder)
{
    if (makePrivate(folder))
        return true;
    if (errno != EEXIST)
        return false;
    const std::optional<struct stat> status = statOf(folder);
    return status && S_ISDIR(status->st_mode);
}

// On a disk other users write to as well, a trash folder is taken only when it is the user's own
// folder, closed to everyone else and no link that another could have planted there, else his
// lists would land where others read them. A folder made here that does not come out so (a disk
// that keeps no owners, say) goes again.
bool sharedDiskFolder(const QByteArray &folder)
{
    const auto isPrivate = [&folder] {
        const std::optional<struct stat> status = lstatOf(folder);
        return status && S_ISDIR(status->st_mode) && status->st_uid == ::geteuid() &&
               (status->st_mode & 0777) == 0700;
    };
    if (makePrivate(folder)) {
        if (isPrivate())
            return true;
        ::rmdir(folder.constData());
        return false;
    }
    return errno == EEXIST && isPrivate();
}

// The folder a disk is mounted on: the highest folder above this one on the same device.
QByteArray topOf(QByteArray folder, dev_t device)
{
    while (folder != "/") {
        const QByteArray parent = parentOf(folder);
        const std::optional<struct stat> status = statOf(parent);
        if (!status || status->st_dev != device)
            break;
        folder = parent;
    }
    return folder;
}

struct Place
{
    QByteArray folder;       // holds files/ and info/
    QByteArray recordedPath; // the note's Path: absolute in the home trash, from the top elsewhere
};

// A rename cannot cross disks: the home trash takes only files from its own disk.
std::optional<Place> placeFor(const QByteArray &dataFolder, const QByteArray &file, dev_t device)
{
    const QByteArray homeTrash = dataFolder + "/Trash";
    std::optional<struct stat> home = statOf(homeTrash);
    if (!home)
        home = statOf(dataFolder);
    if (home && home->st_dev == device) {
        if (!trashFolder(homeTrash))
            return std::nullopt;
        return Place{homeTrash, file};
    }

    // The file's own place, links in the folders above it resolved: the top is that of the disk
    // the file really lies on.
    const std::optional<QByteArray> folder = resolved(parentOf(file));
    if (!folder)
        return std::nullopt;
    const QByteArray top = topOf(*folder, device);
    const QByteArray base = top == "/" ? QByteArray() : top;
    const QByteArray real =
        (*folder == "/" ? QByteArray() : *folder) + file.mid(file.lastIndexOf('/'));
    const QByteArray underTop = real.mid(base.size() + 1);
    const QByteArray uid = QByteArray::number(quint64(::geteuid()));

    // A shared trash set up by the administrator counts only as a real folder (no link) with the
    // sticky bit, so that nobody can take away another's folder in it.
    const QByteArray shared = base + "/.Trash";
    const std::optional<struct stat> sharedStatus = lstatOf(shared);
    if (sharedStatus && S_ISDIR(sharedStatus->st_mode) && (sharedStatus->st_mode & S_ISVTX) &&
        sharedDiskFolder(shared + '/' + uid))
        return Place{shared + '/' + uid, underTop};
    if (sharedDiskFolder(base + "/.Trash-" + uid))
        return Place{base + "/.Trash-" + uid, underTop};
    return std::nullopt;
}

// The name a trashed file is kept under: its own, or with a number before the extension when a
// file of that name is in the trash already, as file managers number them.
QByteArray trashedName(const QByteArray &name, int number)
{
    if (number == 1)
        return name;
    const QByteArray mark = '.' + QByteArray::number(number);
    const qsizetype dot = name.indexOf('.', 1);
    return dot < 0 ? name + mark : name.left(dot) + mark + name.mid(dot);
}

QByteArray note(const QByteArray &recordedPath)
{
    return "[Trash Info]\nPath=" + recordedPath.toPercentEncoding("/") + "\nDeletionDate=" +
           QDateTime::currentDateTime().toString(u"yyyy-MM-dd'T'HH:mm:ss").toLatin1() + '\n';
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

std::optional<QString> put(const QString &path)
{
    const QString dataFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataFolder.isEmpty() || !QFileInfo(dataFolder).isDir())
        return std::nullopt;
    const QByteArray file = QFile::encodeName(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    const std::optional<struct stat> status = lstatOf(file);
    if (!status)
        return std::nullopt;
    const std::optional<Place> place =
        placeFor(QFile::encodeName(dataFolder), file, status->st_dev);
    if (!place)
        return std::nullopt;
    const QByteArray files = place->folder + "/files";
    const QByteArray info = place->folder + "/info";
    if (!trashFolder(files) || !trashFolder(info))
        return std::nullopt;

    const QByteArray name = file.mid(file.lastIndexOf('/') + 1);
    const QByteArray noteBytes = note(place->recordedPath);
    for (int number = 1;; ++number) {
        const QByteArray trashed = trashedName(name, number);
        const QByteArray infoPath = info + '/' + trashed + ".trashinfo";
        // Made exclusively: the note claims the name against anyone trashing at the same time.
        const int fd = ::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return std::nullopt;
        const QByteArray target = files + '/' + trashed;
        if (lstatOf(target)) {
            ::close(fd);
            ::unlink(infoPath.constData());
            continue;
        }
        const bool written = writeAll(fd, noteBytes) && ::fsync(fd) == 0;
        if (::close(fd) != 0 || !written) {
            ::unlink(infoPath.constData());
            return std::nullopt;
        }
        syncFolder(info);
        if (beforeMoveHook())
            beforeMoveHook()(QFile::decodeName(infoPath));
        if (::rename(file.constData(), target.constData()) != 0) {
            ::unlink(infoPath.constData());
            syncFolder(info);
            return std::nullopt;
        }
        syncFolder(files);
        syncFolder(parentOf(file));
        return QFile::decodeName(target);
    }
}

void setBeforeMoveHookForTests(std::function<void(const QString &infoPath)> hook)
{
    beforeMoveHook() = std::move(hook);
}

} // namespace Trash
