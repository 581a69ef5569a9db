#include "core/recovery/RecoverySlot.h"

#include "core/lists/FileErrorText.h"
#include "core/lists/FileSystem.h"
#include "core/lists/SaveJournal.h"
#include "core/lists/StateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>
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
    return StateFolder::lock(lockPathOf(path), std::chrono::milliseconds(0));
}

// A copy killed while it wrote its file leaves the temporary copy under the file's name and six
// letters; nobody will ever finish it.
void removeDeadTemporaries(const QDir &folder)
{
    static const QRegularExpression temporary(
        QStringLiteral("^recovery-[^/]*\\.zumok\\.[A-Za-z0-9]{6}$"));
    const QStringList names =
        folder.entryList({prefix + QLatin1Char('*') + suffix + QStringLiteral(".??????")},
                         QDir::Files | QDir::System | QDir::Hidden);
    for (const QString &name : names) {
        if (!temporary.match(name).hasMatch())
            continue;
        const QString path = folder.filePath(name);
        if (StateFolder::trustOf(path) != StateFolder::Trust::Trusted)
            continue;
        if (lockOf(path.chopped(7)))
            QFile::remove(path);
    }
}

} // namespace

RecoverySlot::RecoverySlot(const QString &path, std::unique_ptr<QLockFile> lock)
    : m_path(path), m_lock(std::move(lock))
{
}

RecoverySlot::~RecoverySlot() = default;

RecoverySlot::Claim RecoverySlot::claim()
{
    const FileResult<> prepared = StateFolder::prepare();
    if (!prepared.ok())
        return {nullptr, prepared.reason()};
    const QDir folder(SaveJournal::folder());
    const QString path =
        folder.filePath(prefix + QUuid::createUuid().toString(QUuid::WithoutBraces) + suffix);
    std::unique_ptr<QLockFile> lock = lockOf(path);
    if (!lock)
        return {nullptr, FileErrorText::reason(EACCES, QString())};
    return {std::unique_ptr<RecoverySlot>(new RecoverySlot(path, std::move(lock))), QString()};
}

std::vector<std::unique_ptr<RecoverySlot>> RecoverySlot::leftBehind()
{
    std::vector<std::unique_ptr<RecoverySlot>> found;
    const QDir folder(SaveJournal::folder());
    removeDeadTemporaries(folder);
    // Whatever bears such a name, links and other files included: what may not be used is still
    // to be reported.
    const QStringList names =
        folder.entryList({prefix + QLatin1Char('*') + suffix},
                         QDir::Files | QDir::System | QDir::Hidden, QDir::Time);
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        if (std::unique_ptr<QLockFile> lock = lockOf(path))
            found.push_back(std::unique_ptr<RecoverySlot>(new RecoverySlot(path, std::move(lock))));
    }
    return found;
}

void RecoverySlot::removeFile() const
{
    QFile::remove(m_path);
}

bool RecoverySlot::takeOver(const RecoverySlot &other)
{
    // A rename within the folder replaces this slot's file whole: there is never a moment
    // without either file.
    if (std::rename(QFile::encodeName(other.m_path).constData(),
                    QFile::encodeName(m_path).constData()) != 0)
        return false;
    FileSystem::syncFolder(QFileInfo(m_path).absolutePath());
    return true;
}
