#include "core/lists/TextFile.h"

#include "core/lists/ContentHash.h"
#include "core/lists/FileErrorText.h"
#include "core/lists/FilePart.h"
#include "core/lists/FileSystem.h"
#include "core/lists/InPlaceWrite.h"
#include "core/lists/SaveJournal.h"
#include "core/lists/StateFolder.h"
#include "core/lists/TextFileCodec.h"
#include "core/work/BackgroundWork.h"

#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <future>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

FileResult<> refusal(const TextFileCodec::EncodingStream &encoded, const QString &fileKind)
{
    const char32_t c = encoded.badCharacter();
    // A lone surrogate cannot be shown by itself; its code is still named.
    const bool showable = !QChar::isSurrogate(c);
    const QString shown =
        showable ? QString::fromUcs4(&c, 1) : QString(QChar::ReplacementCharacter);
    const QString code = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    return FileResult<>::failure(
        QStringLiteral("「%1」は%2に保存できない文字です。(%3)\r\n該当する行: %4")
            .arg(shown, fileKind, code, encoded.badLine()));
}

// The refusal of the first character of the text that code page 932 cannot hold, if any; a
// failure that stops a write before every character was seen gives way to it, as the write
// would have been refused anyway.
std::optional<FileResult<>> refusalOf(const TextFile::Pieces &pieces, const QString &fileKind)
{
    TextFileCodec::EncodingStream check([](QByteArrayView) { return true; });
    pieces([&](QStringView piece) { return check.feed(piece); });
    if (check.refused())
        return refusal(check, fileKind);
    return std::nullopt;
}

} // namespace

namespace TextFile {

namespace {
Opener &currentOpener()
{
    static Opener opener;
    return opener;
}
} // namespace

void setOpenerForTests(Opener opener)
{
    currentOpener() = std::move(opener);
}

namespace {

struct BytesResult
{
    QByteArray bytes;
    bool opened = false;
    bool complete = false;
};

BytesResult readBytes(QIODevice &device)
{
    BytesResult result;
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        return result;
    result.opened = true;

    // Read in pieces rather than readAll() so that a failing read is told apart from the end and
    // what came before it is kept. Room for the whole file and one more piece is taken at once,
    // so that a long file is never copied on its way in.
    constexpr qint64 pieceSize = 1 << 20;
    QByteArray &bytes = result.bytes;
    const qint64 expected = device.isSequential() ? 0 : device.size();
    bytes.reserve(expected + pieceSize);
    CharBlock::adviseLargePages(bytes.data(), std::size_t(bytes.capacity()));
    result.complete = true;
    for (;;) {
        const qsizetype before = bytes.size();
        bytes.resize(before + pieceSize);
        const qint64 got = device.read(bytes.data() + before, pieceSize);
        if (got <= 0) {
            bytes.resize(before);
            result.complete = got == 0;
            break;
        }
        bytes.resize(before + got);
    }
    return result;
}

// Only a regular file (after following links) is a text file of ours: a FIFO would block the
// start for ever, a link to /dev/zero fill the memory.
std::unique_ptr<QIODevice> openForReading(const QString &path)
{
    if (!FileSystem::fileExists(path))
        return {};
    if (const Opener &opener = currentOpener()) {
        std::unique_ptr<QIODevice> device = opener(path);
        if (device && !device->isOpen() && !device->open(QIODevice::ReadOnly))
            return {};
        return device;
    }
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return {};
    return file;
}

BytesResult readBytes(const QString &path)
{
    const std::unique_ptr<QIODevice> device = openForReading(path);
    return device ? readBytes(*device) : BytesResult{};
}

CharsResult charsFromBytes(const BytesResult &read)
{
    CharsResult result;
    result.opened = read.opened;
    result.complete = read.complete;
    result.chars = CharBlock(TextFileCodec::decodedCapacity(read.bytes));
    result.size = TextFileCodec::decodeInto(read.bytes, result.chars.data());
    return result;
}

// A code page 932 file of known length is decoded as it comes in, a piece at a time, straight
// into its block: no copy of the whole file is ever held. Anything else (a file that may be UTF-8,
// a read that fails, a file that grows meanwhile) gets nothing here and is read whole instead.
std::optional<CharsResult> streamCodePage932(QIODevice &device, ContentHash &hash)
{
    constexpr qint64 pieceSize = 1 << 18;
    const qint64 expected = device.size();
    CharsResult result;
    result.chars = CharBlock(expected + 1);
    const CharBlock piece(pieceSize / 2);
    char *const buffer = reinterpret_cast<char *>(piece.data());
    TextFileCodec::CodePage932Stream stream(result.chars.data());
    qint64 total = 0;
    for (;;) {
        const qint64 got = device.read(buffer, pieceSize);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        total += got;
        if (total > expected)
            return std::nullopt;
        stream.feed(QByteArrayView(buffer, got));
        hash.add(QByteArrayView(buffer, got));
    }
    if (!stream.certain())
        return std::nullopt;
    result.size = stream.finish() - result.chars.data();
    result.opened = true;
    result.complete = true;
    return result;
}

// Taken before the bytes are read: a file that changes meanwhile no longer matches it.
std::optional<FileFingerprint::Stamp> stampOf(QIODevice &device)
{
    const auto *file = qobject_cast<QFileDevice *>(&device);
    if (!file || file->handle() < 0)
        return std::nullopt;
    return FileFingerprint::Stamp::of(file->handle());
}

} // namespace

ReadResult readLines(const QString &path, TextFileCodec::Rule rule)
{
    const BytesResult read = readBytes(path);
    return {TextFileCodec::decodeLines(read.bytes, rule), read.opened, read.complete};
}

ReadResult readLines(QIODevice &device)
{
    const BytesResult read = readBytes(device);
    return {TextFileCodec::decodeLines(read.bytes), read.opened, read.complete};
}

CharsResult readChars(const QString &path)
{
    std::unique_ptr<QIODevice> device = openForReading(path);
    if (!device)
        return {};
    std::optional<FileFingerprint::Stamp> stamp = stampOf(*device);
    CharsResult result;
    std::optional<CharsResult> streamed;
    // The bytes are hashed as they pass, so that a long list is never read twice to tell later
    // whether another program has changed it.
    ContentHash hash;
    if (!device->isSequential())
        streamed = streamCodePage932(*device, hash);
    if (streamed) {
        result = std::move(*streamed);
    } else {
        device = openForReading(path);
        if (!device)
            return {};
        stamp = stampOf(*device);
        const BytesResult read = readBytes(*device);
        hash = ContentHash();
        hash.add(read.bytes);
        result = charsFromBytes(read);
    }
    if (stamp && result.complete)
        result.fingerprint = FileFingerprint{*stamp, hash.result()};
    // What the decoding did not fill goes back at once.
    result.chars.shrink(result.size);
    return result;
}

SplitRead readCharsInTwo(const QString &path, const PartTaker &takePart)
{
    if (currentOpener() || !FileSystem::fileExists(path))
        return {};
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {};
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    const std::optional<FileFingerprint::Stamp> stamp = FileFingerprint::Stamp::of(fd);
    if (!stamp || stamp->size < splitReadMinimum)
        return {};
    const qint64 size = stamp->size;
    const qint64 middle = size / 2;

    FilePart first;
    FilePart second;
    std::promise<std::optional<qint64>> split;
    std::future<std::optional<qint64>> splitFound = split.get_future();
    bool secondTaken = false;
    // Declared after what its work touches: should anything below throw, it is waited for before
    // those go.
    BackgroundWork<bool> later;
    try {
        // Room for the whole file: the first part ends only after the line that crosses the
        // middle, and what it leaves unused is never touched.
        first.chars = CharBlock(size + 1);
    } catch (const std::exception &) {
        // No room: the file is read the usual way.
        return {};
    }
    const bool started = later.start([&] {
        const std::optional<qint64> at = FilePart::lineStartFrom(fd, middle, size);
        split.set_value(at);
        if (!at)
            return false;
        try {
            second.from = *at;
            second.chars = CharBlock(size - *at + 1);
            if (second.run(fd, size, {})) {
                takePart(1, std::move(second.chars), second.size);
                secondTaken = true;
            }
        } catch (const std::exception &) {
            // Counted as not read; the file is read the usual way.
        }
        return secondTaken;
    });
    // No thread: the file is read the usual way.
    if (!started)
        return {};
    std::optional<qint64> splitAt;
    const bool firstRead = first.run(fd, middle, [&] {
        splitAt = splitFound.get();
        return splitAt;
    });
    if (firstRead)
        takePart(0, std::move(first.chars), first.size);
    later.wait();

    const std::optional<FileFingerprint::Stamp> after = FileFingerprint::Stamp::of(fd);
    const bool whole = firstRead && secondTaken && splitAt && first.to == *splitAt &&
                       (*splitAt == size || first.last == '\n') && second.to == size && after &&
                       after->size == size;
    if (!whole || !first.stream->certainWith(*second.stream))
        return {};
    SplitRead result;
    result.done = true;
    result.fingerprint = FileFingerprint{
        *stamp, ContentHash::joined(first.hash.result(), second.hash.result()), *splitAt};
    return result;
}

namespace {

FileResult<> writeFailure(const QString &path, const QString &reason)
{
    return FileResult<>::failure(FileErrorText::writeFailure(path, reason));
}

// A kill at the very end of a save can leave the finished temporary copy under the name QSaveFile
// gave it, the list's name and six letters. Only those of a save that died (made since it began,
// by this user) are cleared; a user's own "yotei.txt.backup" of older date stays.
void clearStaleTemporaries(const QString &target, const QDateTime &since)
{
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    const QRegularExpression ours(
        QStringLiteral("^%1\\.[A-Za-z]{6}$").arg(QRegularExpression::escape(info.fileName())));
    const QDateTime notBefore = since.addSecs(-2); // file times may be coarse
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!ours.match(entry.fileName()).hasMatch() || entry.isSymLink() ||
            entry.ownerId() != ::geteuid() || entry.lastModified() < notBefore)
            continue;
        QFile::remove(entry.absoluteFilePath());
    }
}

// The new file takes the old one's permission bits (and, where allowed, its owner), which QSaveFile
// would otherwise derive from what the running user may do: root turned a 444 list into 644.
void keepOwnerAndMode(int fd, const QString &target)
{
    struct stat old
    {
    };
    if (::stat(QFile::encodeName(target).constData(), &old) != 0)
        return;
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
        (void)!::fchown(fd, old.st_uid, old.st_gid);
    ::fchmod(fd, old.st_mode & 07777);
}

// A file the user may write in a folder he may not cannot get its temporary file beside it; it
// is then written in place rather than not at all. The text is encoded twice, first to identify
// the new bytes (and to find a character that refuses them before anything is touched), then to
// write them.
FileResult<> writeInPlace(const QString &path, const QString &target, const Pieces &pieces,
                          const QString &fileKind, SaveJournal &journal, const QString &openError,
                          ContentHash &hash, const InPlaceWrite::PieceHook &afterPiece)
{
    SaveJournal::Fingerprint fingerprint;
    TextFileCodec::EncodingStream identify([&](QByteArrayView bytes) {
        fingerprint.add(bytes);
        hash.add(bytes);
        return true;
    });
    pieces([&](QStringView piece) { return identify.feed(piece); });
    if (identify.refused())
        return refusal(identify, fileKind);
    identify.finish();
    const auto produce = [&](const InPlaceWrite::Out &out) {
        TextFileCodec::EncodingStream stream(out);
        return pieces([&](QStringView piece) { return stream.feed(piece); }) && stream.finish();
    };
    const InPlaceWrite::Result inPlace =
        InPlaceWrite::write(target, fingerprint, produce, journal, afterPiece);
    if (inPlace.ok)
        return FileResult<>::success();
    if (inPlace.notRegular)
        return writeFailure(path, FileErrorText::notRegularFile());
    if (inPlace.systemError == 0)
        return writeFailure(path, FileErrorText::noCopyOfOldBytes());
    return writeFailure(path, FileErrorText::reason(inPlace.systemError, openError));
}

// The writing itself; hash takes the bytes that went into the file.
FileResult<> replaceWith(const QString &path, const Pieces &pieces, const QString &fileKind,
                         ContentHash &hash, const InPlaceWrite::PieceHook &afterPiece)
{
    const auto failedUnlessRefused = [&](const FileResult<> &failure) {
        return refusalOf(pieces, fileKind).value_or(failure);
    };
    // Only a regular file (after links) is ever replaced: a FIFO, a device or a socket of that
    // name is refused like a folder, and nothing on disk changes.
    const QFileInfo info(path);
    if (info.isDir())
        return failedUnlessRefused(writeFailure(path, FileErrorText::reason(EISDIR, QString())));
    if (info.exists() && !info.isFile())
        return failedUnlessRefused(writeFailure(path, FileErrorText::notRegularFile()));
    const QString target = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();

    SaveJournal journal(target);
    if (const std::optional<QDateTime> since = journal.interruptedSince())
        clearStaleTemporaries(target, *since);

    QSaveFile file(target);
    errno = 0;
    // Unbuffered: the stream's own buffer is what goes to the file, each write as it comes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QString reason = FileErrorText::reason(errno, file.errorString());
        if (!info.exists())
            return failedUnlessRefused(writeFailure(path, reason));
        return writeInPlace(path, target, pieces, fileKind, journal, reason, hash, afterPiece);
    }
    if (info.exists())
        keepOwnerAndMode(file.handle(), target);
    QString writeError;
    TextFileCodec::EncodingStream stream([&](QByteArrayView bytes) {
        hash.add(bytes);
        if (file.write(bytes.data(), bytes.size()) == bytes.size())
            return true;
        writeError = FileErrorText::reason(errno, file.errorString());
        return false;
    });
    if (!pieces([&](QStringView piece) { return stream.feed(piece); }) || !stream.finish()) {
        // The temporary copy goes: the file stays as it was.
        file.cancelWriting();
        if (stream.refused())
            return refusal(stream, fileKind);
        return failedUnlessRefused(writeFailure(path, writeError));
    }
    if (!file.commit())
        return writeFailure(path, FileErrorText::reason(errno, file.errorString()));
    // The rename that put the new file in place lives in the folder: until that is on disk a power
    // cut may bring the old list back, and what follows a save (the recovery file going, a list
    // moved away) must not reach the disk before it.
    FileSystem::syncFolder(QFileInfo(target).absolutePath());
    return FileResult<>::success();
}

} // namespace

Written write(const QString &path, const QString &text, const QString &fileKind,
              const InPlaceWrite::PieceHook &afterPiece)
{
    return write(
        path, [&text](const Put &put) { return put(text); }, fileKind, afterPiece);
}

Written write(const QString &path, const Pieces &pieces, const QString &fileKind,
              const InPlaceWrite::PieceHook &afterPiece)
{
    // The bytes are hashed as they pass to the file: it is not read back for it.
    ContentHash hash;
    const FileResult<> replaced = replaceWith(path, pieces, fileKind, hash, afterPiece);
    if (!replaced.ok())
        return Written::failure(replaced.reason());
    std::optional<FileFingerprint> written;
    if (const std::optional<FileFingerprint::Stamp> stamp = FileFingerprint::Stamp::of(path))
        written = FileFingerprint{*stamp, hash.result()};
    return Written::success(written);
}

} // namespace TextFile
