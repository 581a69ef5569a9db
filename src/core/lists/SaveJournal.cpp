#include "core/lists/SaveJournal.h"

#include "core/lists/FileSystem.h"
#include "core/lists/InPlaceWrite.h"
#include "core/lists/StateFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QScopeGuard>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString &folderOverride()
{
    static QString folder;
    return folder;
}

const QByteArray firstHeader = QByteArrayLiteral("zumok old bytes 1\n");
const QByteArray header = QByteArrayLiteral("zumok old bytes 2\n");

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

// Takes the line up to the next line end; nothing when there is none.
std::optional<QByteArrayView> takeLine(QByteArrayView &bytes)
{
    const qsizetype end = bytes.indexOf('\n');
    if (end < 0)
        return std::nullopt;
    const QByteArrayView line = bytes.first(end);
    bytes = bytes.sliced(end + 1);
    return line;
}

std::optional<qint64> numberOf(std::optional<QByteArrayView> line)
{
    if (!line || line->isEmpty() || line->size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (const char c : *line) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

constexpr qsizetype blockSize = SaveJournal::Fingerprint::blockSize;

// The old bytes at [from, to), zeros beyond their end: what a file lengthened for the new bytes
// holds where nothing was written yet.
bool oldBytesAt(QByteArrayView now, const QByteArray &old, qsizetype from, qsizetype to)
{
    const qsizetype oldEnd = std::clamp(old.size(), from, to);
    if (now.sliced(from, oldEnd - from) != QByteArrayView(old).sliced(from, oldEnd - from))
        return false;
    return std::all_of(now.begin() + oldEnd, now.begin() + to, [](char c) { return c == 0; });
}

enum class Repair
{
    // The old bytes are back.
    Repaired,
    // Nothing was left to do: the file is as one of the saves meant it, or gone; the copy went.
    Done,
    // The file was changed since; the copy stays where it is.
    ChangedSince,
    Untrusted,
    Unreadable,
    // The file cannot be opened or written now: the copy stays for another try.
    Failed
};

struct RepairResult
{
    Repair repair = Repair::Failed;
    QString target;
};

RepairResult repair(const QString &key)
{
    const QString copyPath = keptPath(key);
    const StateFolder::Read read = StateFolder::readTrusted(copyPath);
    if (read.trust == StateFolder::Trust::Missing)
        return {Repair::Done, {}};
    if (read.trust == StateFolder::Trust::Untrusted)
        return {Repair::Untrusted, {}};
    const std::optional<SaveJournal::OldBytes> kept =
        read.trust == StateFolder::Trust::Trusted ? SaveJournal::parse(read.bytes) : std::nullopt;
    if (!kept)
        return {Repair::Unreadable, {}};
    // A copy under another file's name would put its bytes over a file it was never taken of.
    if (keyOf(kept->target) != key)
        return {Repair::Untrusted, kept->target};
    const int fd = ::open(QFile::encodeName(kept->target).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            return {Repair::Failed, kept->target};
        QFile::remove(copyPath);
        return {Repair::Done, kept->target};
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    const std::optional<QByteArray> now = FileSystem::readAll(fd);
    if (!now)
        return {Repair::Failed, kept->target};
    switch (SaveJournal::stateOf(*now, *kept)) {
    case SaveJournal::FileState::Untouched:
    case SaveJournal::FileState::Finished:
        QFile::remove(copyPath);
        return {Repair::Done, kept->target};
    case SaveJournal::FileState::ChangedSince:
        return {Repair::ChangedSince, kept->target};
    case SaveJournal::FileState::Interrupted:
        break;
    }
    if (!InPlaceWrite::overwrite(fd, kept->old).ok)
        return {Repair::Failed, kept->target};
    QFile::remove(copyPath);
    return {Repair::Repaired, kept->target};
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
    if (!StateFolder::prepare().ok())
        return;
    const QFileInfo before(lockPath(m_key));
    const bool leftBehind = before.exists();
    const QDateTime since = before.lastModified();
    // A lock is taken from a copy of the program only when that copy is gone, however long a save
    // of a long list takes.
    m_lock = StateFolder::lock(lockPath(m_key), std::chrono::milliseconds(5000));
    if (!m_lock)
        return;
    if (leftBehind)
        m_interruptedSince = since;
    // Old bytes that cannot be put back stay for the next start to tell of; meanwhile no save in
    // place may replace them (keepOldBytes).
    if (StateFolder::trustOf(keptPath(m_key)) != StateFolder::Trust::Missing)
        repair(m_key);
}

SaveJournal::~SaveJournal() = default;

bool SaveJournal::isLocked() const
{
    return m_lock != nullptr;
}

void SaveJournal::Fingerprint::add(QByteArrayView bytes)
{
    m_size += bytes.size();
    while (!bytes.isEmpty()) {
        const qsizetype take = std::min(blockSize - m_partial.size(), bytes.size());
        if (m_partial.isEmpty() && take == blockSize) {
            m_blocks.push_back(ContentHash::of(bytes.first(blockSize)));
        } else {
            m_partial.append(bytes.first(take));
            if (m_partial.size() == blockSize) {
                m_blocks.push_back(ContentHash::of(m_partial));
                m_partial.clear();
            }
        }
        bytes = bytes.sliced(take);
    }
}

std::vector<quint64> SaveJournal::Fingerprint::blockHashes() const
{
    std::vector<quint64> hashes = m_blocks;
    if (!m_partial.isEmpty())
        hashes.push_back(ContentHash::of(m_partial));
    return hashes;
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
    if (StateFolder::trustOf(keptPath(m_key)) != StateFolder::Trust::Missing)
        return false;
    QSaveFile file(keptPath(m_key));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const std::vector<quint64> blocks = replacement.blockHashes();
    QByteArray hashes(qsizetype(blocks.size()) * 8, Qt::Uninitialized);
    qToLittleEndian<quint64>(blocks.data(), qsizetype(blocks.size()), hashes.data());
    const QByteArray head = header + QFile::encodeName(m_target).toPercentEncoding() + '\n' +
                            QByteArray::number(replacement.size()) + '\n' +
                            QByteArray::number(qsizetype(blocks.size())) + '\n' + hashes.toHex() +
                            '\n';
    if (file.write(head) != head.size() || file.write(old) != old.size() || !file.commit())
        return false;
    // The copy must outlive a crash just as the file it guards: its name is made durable too.
    FileSystem::syncFolder(folder());
    return true;
}

void SaveJournal::forgetOldBytes()
{
    QFile::remove(keptPath(m_key));
}

std::optional<SaveJournal::OldBytes> SaveJournal::parse(QByteArrayView bytes)
{
    const bool first = bytes.startsWith(firstHeader);
    if (!first && !bytes.startsWith(header))
        return std::nullopt;
    bytes = bytes.sliced(header.size());
    OldBytes kept;
    kept.firstVersion = first;
    const std::optional<QByteArrayView> target = takeLine(bytes);
    if (!target || target->isEmpty())
        return std::nullopt;
    kept.target = QFile::decodeName(QByteArray::fromPercentEncoding(target->toByteArray()));
    if (!QDir::isAbsolutePath(kept.target))
        return std::nullopt;
    const std::optional<qint64> newSize = numberOf(takeLine(bytes));
    if (!newSize)
        return std::nullopt;
    kept.newSize = *newSize;
    if (first) {
        const std::optional<QByteArrayView> digest = takeLine(bytes);
        if (!digest)
            return std::nullopt;
        kept.newDigest = digest->trimmed().toByteArray();
    } else {
        const std::optional<qint64> count = numberOf(takeLine(bytes));
        const std::optional<QByteArrayView> hex = takeLine(bytes);
        if (!count || !hex || *count != (kept.newSize + blockSize - 1) / blockSize ||
            hex->size() != *count * 16)
            return std::nullopt;
        const QByteArray hashes = QByteArray::fromHex(hex->toByteArray());
        if (hashes.size() != *count * 8)
            return std::nullopt;
        kept.newBlocks.resize(std::size_t(*count));
        qFromLittleEndian<quint64>(hashes.constData(), *count, kept.newBlocks.data());
    }
    kept.old = bytes.toByteArray();
    return kept;
}

SaveJournal::FileState SaveJournal::stateOf(QByteArrayView now, const OldBytes &copy)
{
    if (now == QByteArrayView(copy.old))
        return FileState::Untouched;
    if (copy.firstVersion) {
        // Such a copy cannot tell a rewrite cut short from a change made since.
        const bool finished =
            now.size() == copy.newSize &&
            QCryptographicHash::hash(now, QCryptographicHash::Sha256).toHex() == copy.newDigest;
        return finished ? FileState::Finished : FileState::ChangedSince;
    }
    const qsizetype size = now.size();
    // Until the rewrite cuts the file to its new length it is never shorter than the old bytes,
    // nor, reserved for them, longer than the new ones or the old.
    if (size < std::min<qint64>(copy.old.size(), copy.newSize) ||
        size > std::max<qint64>(copy.old.size(), copy.newSize))
        return FileState::ChangedSince;
    bool allNew = size == copy.newSize;
    for (qsizetype from = 0; from < size; from += blockSize) {
        const qsizetype to = std::min(from + blockSize, size);
        const qsizetype newEnd = std::clamp<qsizetype>(qsizetype(copy.newSize), from, to);
        const bool isNew = newEnd > from &&
                           ContentHash::of(now.sliced(from, newEnd - from)) ==
                               copy.newBlocks[std::size_t(from / blockSize)] &&
                           (newEnd - from == blockSize || newEnd == copy.newSize) &&
                           oldBytesAt(now, copy.old, newEnd, to);
        allNew = allNew && isNew;
        if (!isNew && !oldBytesAt(now, copy.old, from, to))
            return FileState::ChangedSince;
    }
    return allNew ? FileState::Finished : FileState::Interrupted;
}

SaveJournal::Repairs SaveJournal::repairInterrupted()
{
    Repairs repairs;
    const QDir dir(folder());
    if (!dir.exists())
        return repairs;
    // The folder made open to all by an earlier version is closed first.
    StateFolder::prepare();
    const QStringList names =
        dir.entryList({QStringLiteral("*.old")}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QString &name : names) {
        const QString key = name.chopped(4);
        // A save still running in another copy of the program is its own business.
        const std::unique_ptr<QLockFile> lock =
            StateFolder::lock(lockPath(key), std::chrono::milliseconds(0));
        if (!lock)
            continue;
        const RepairResult result = repair(key);
        const auto setAside = [&](StateNotice::Kind kind) {
            const QString aside = StateFolder::setAside(dir.filePath(name));
            repairs.notices.push_back(
                {kind, aside.isEmpty() ? dir.filePath(name) : aside, result.target});
        };
        switch (result.repair) {
        case Repair::Repaired:
            repairs.repaired.append(result.target);
            break;
        case Repair::ChangedSince:
            setAside(StateNotice::Kind::OldBytesKept);
            break;
        case Repair::Untrusted:
            setAside(StateNotice::Kind::Untrusted);
            break;
        case Repair::Unreadable:
            setAside(StateNotice::Kind::UnreadableOldBytes);
            break;
        case Repair::Done:
        case Repair::Failed:
            break;
        }
    }
    return repairs;
}
