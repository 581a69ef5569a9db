/*
 * Turns a schedule, with the program folder and the list file's fingerprint, into the recovery
 * file's bytes, and turns such bytes back into the same contents. It also writes that file to disk
 * in one piece and reads it only once the state folder trusts it. Writer fills a buffer whose size
 * encode works out beforehand. Reader walks a view and returns nothing wherever the bytes run
 * short. takeSchedule reads the part both versions share; only version 2 has the folder, the
 * fingerprint and a trailing SHA-256, which is checked before any field is parsed. withListRules
 * reshapes a snapshot into what reading its list file back would give.
 */
#include "core/recovery/RecoveryFile.h"

#include "core/lists/FileErrorText.h"
#include "core/lists/FileSystem.h"
#include "core/lists/StateFolder.h"
#include "core/lists/TextFileCodec.h"
#include "core/schedule/CleanItemText.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>

namespace RecoveryFile {

namespace {

constexpr QByteArrayView firstVersionLine = "zumok recovery 1\n";
constexpr QByteArrayView versionLine = "zumok recovery 2\n";
// A SHA-256 digest is 32 bytes long.
constexpr qsizetype checksumSize = 32;
constexpr QByteArrayView endLine = "end\n";

// Does no bounds checks of its own: every byte it is given must already be counted in the size
// passed to the constructor, and take asserts that the count was exact.
class Writer
{
public:
    explicit Writer(qsizetype size) : m_bytes(size, Qt::Uninitialized) {}

    void raw(QByteArrayView bytes)
    {
        std::memcpy(m_bytes.data() + m_at, bytes.data(), std::size_t(bytes.size()));
        m_at += bytes.size();
    }
    void number(quint32 value)
    {
        qToLittleEndian(value, m_bytes.data() + m_at);
        m_at += 4;
    }
    void wide(quint64 value)
    {
        qToLittleEndian(value, m_bytes.data() + m_at);
        m_at += 8;
    }
    // The length is written in UTF-16 code units, followed by two bytes per unit. For example,
    // "ab" takes 4 + 2·2 = 8 bytes, which is what sizeOf returns.
    void text(QStringView text)
    {
        number(quint32(text.size()));
        // A null text has no characters to point at.
        if (!text.isEmpty())
            qToLittleEndian<quint16>(text.utf16(), text.size(), m_bytes.data() + m_at);
        m_at += 2 * text.size();
    }
    // The bytes written so far, so the checksum can cover everything before it.
    QByteArrayView written() const { return QByteArrayView(m_bytes).first(m_at); }
    QByteArray take()
    {
        Q_ASSERT(m_at == m_bytes.size());
        return std::move(m_bytes);
    }

    static qsizetype sizeOf(QStringView text) { return 4 + 2 * text.size(); }

private:
    QByteArray m_bytes;
    qsizetype m_at = 0;
};

class Reader
{
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}

    // Moves past the expected bytes only when they match, so a failed check leaves the position
    // unchanged.
    bool raw(QByteArrayView expected)
    {
        if (!m_bytes.sliced(m_at).startsWith(expected))
            return false;
        m_at += expected.size();
        return true;
    }
    std::optional<quint32> number()
    {
        if (left() < 4)
            return std::nullopt;
        const quint32 value = qFromLittleEndian<quint32>(m_bytes.data() + m_at);
        m_at += 4;
        return value;
    }
    std::optional<quint64> wide()
    {
        if (left() < 8)
            return std::nullopt;
        const quint64 value = qFromLittleEndian<quint64>(m_bytes.data() + m_at);
        m_at += 8;
        return value;
    }
    // The length of the text that comes next, if the bytes hold all of it.
    std::optional<qsizetype> textLength()
    {
        const std::optional<quint32> length = number();
        // The length is checked against the bytes that remain before anything is allocated. A
        // length of 10 with 15 bytes left fails, because 15/2 = 7, so a corrupt count cannot ask
        // for a huge string.
        if (!length || qsizetype(*length) > left() / 2)
            return std::nullopt;
        return qsizetype(*length);
    }
    // Callers must first get length from textLength, which has already shown that 2·length bytes
    // remain.
    void textInto(char16_t *target, qsizetype length)
    {
        qFromLittleEndian<quint16>(m_bytes.data() + m_at, length, target);
        m_at += 2 * length;
    }
    std::optional<QString> text()
    {
        const std::optional<qsizetype> length = textLength();
        if (!length)
            return std::nullopt;
        QString result(*length, Qt::Uninitialized);
        textInto(reinterpret_cast<char16_t *>(result.data()), *length);
        return result;
    }
    qsizetype left() const { return m_bytes.size() - m_at; }

private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
};

// The texts before the rows, in the order the file keeps them.
template <typename Snapshot> auto headsOf(Snapshot &snapshot)
{
    // encode and takeSchedule both walk this same array, so its order is the order of fields in
    // the file; reordering it changes the format.
    return std::array{&snapshot.identity.title,
                      &snapshot.identity.path,
                      &snapshot.identity.caption,
                      &snapshot.active,
                      &snapshot.activeElapsed,
                      &snapshot.activeSince,
                      &snapshot.memo};
}

} // namespace

namespace {

QByteArray checksumOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// A 4-byte presence flag followed by seven 8-byte values, which makes 60 bytes.
constexpr qsizetype fingerprintSize = 4 + 7 * 8;

void putFingerprint(Writer &out, const std::optional<FileFingerprint> &fingerprint)
{
    // All seven values are written even when there is no fingerprint, as zeros, so the section
    // keeps the fixed size encode counted.
    out.number(fingerprint ? 1 : 0);
    const FileFingerprint print = fingerprint.value_or(FileFingerprint{});
    for (const quint64 value :
         {quint64(print.stamp.size), quint64(print.stamp.modified), quint64(print.stamp.changed),
          print.stamp.device, print.stamp.inode, print.hash, quint64(print.hashSplit)})
        out.wide(value);
}

// The outer optional is empty when the bytes are malformed; the inner one is empty when the file
// records no fingerprint.
std::optional<std::optional<FileFingerprint>> takeFingerprint(Reader &in)
{
    const std::optional<quint32> present = in.number();
    // Only 0 and 1 are valid flags. All seven values are still read when the flag is 0, to step
    // past them.
    if (!present || *present > 1)
        return std::nullopt;
    std::array<quint64, 7> values{};
    for (quint64 &value : values) {
        const std::optional<quint64> read = in.wide();
        if (!read)
            return std::nullopt;
        value = *read;
    }
    if (*present == 0)
        return std::optional<FileFingerprint>();
    FileFingerprint print;
    print.stamp = {qint64(values[0]), qint64(values[1]), qint64(values[2]), values[3], values[4]};
    print.hash = values[5];
    print.hashSplit = qint64(values[6]);
    return std::optional<FileFingerprint>(print);
}

// The schedule itself, from the identity to the last pending item, and the end line.
bool takeSchedule(Reader &in, ScheduleSnapshot &snapshot)
{
    const auto heads = headsOf(snapshot);
    for (QString *head : heads) {
        std::optional<QString> text = in.text();
        if (!text)
            return false;
        *head = std::move(*text);
    }
    const std::optional<quint32> elapsedCount = in.number();
    // Every entry takes four bytes at least: a count beyond that is no file of ours.
    if (!elapsedCount || *elapsedCount > quint32(in.left() / 4))
        return false;
    for (quint32 i = 0; i < *elapsedCount; ++i) {
        std::optional<QString> elapsed = in.text();
        if (!elapsed)
            return false;
        snapshot.pending.elapsedTable.append(std::move(*elapsed));
    }
    const std::optional<quint32> itemCount = in.number();
    // Every item needs at least 8 bytes, its elapsed index and its length, so a count that could
    // not fit is rejected before any rows are reserved.
    if (!itemCount || *itemCount > quint32(in.left() / 8))
        return false;
    // Room for every character the rest of the file could hold; the unused end goes back below.
    CharBlock chars(in.left() / 2);
    char16_t *cursor = chars.data();
    const quint32 tableSize = quint32(snapshot.pending.elapsedTable.size());
    for (quint32 i = 0; i < *itemCount; ++i) {
        const std::optional<quint32> elapsed = in.number();
        // An index has to point into the elapsed table that was just read.
        if (!elapsed || *elapsed >= tableSize)
            return false;
        const std::optional<qsizetype> length = in.textLength();
        if (!length)
            return false;
        if (*length > 0)
            in.textInto(cursor, *length);
        // Each row points into the shared block instead of owning its text; an empty item points
        // at a literal instead of the cursor.
        snapshot.pending.rows.push_back(
            {*length == 0 ? u"" : cursor, quint32(*length), *elapsed, {}});
        cursor += *length;
    }
    if (!in.raw(endLine))
        return false;
    // The block is kept only when it has storage. Its shared owner in blocks keeps the rows' text
    // alive for as long as the snapshot lives.
    if (chars.data()) {
        chars.shrink(cursor - chars.data());
        snapshot.pending.blocks.push_back(std::make_shared<CharBlock>(std::move(chars)));
    }
    return true;
}

} // namespace

QByteArray encode(const Contents &contents)
{
    const ScheduleSnapshot &snapshot = contents.snapshot;
    const auto heads = headsOf(snapshot);
    // The 8 is the two 4-byte counts, one for the elapsed table and one for the items. The texts
    // are added below, so the buffer is sized exactly once.
    qsizetype size = versionLine.size() + Writer::sizeOf(contents.programFolder) + fingerprintSize +
                     endLine.size() + 8 + checksumSize;
    for (const QString *head : heads)
        size += Writer::sizeOf(*head);
    for (const QString &elapsed : snapshot.pending.elapsedTable)
        size += Writer::sizeOf(elapsed);
    for (const ItemSpan &span : snapshot.pending.rows)
        size += 4 + Writer::sizeOf(span.view());

    Writer out(size);
    out.raw(versionLine);
    out.text(contents.programFolder);
    putFingerprint(out, contents.fingerprint);
    for (const QString *head : heads)
        out.text(*head);
    out.number(quint32(snapshot.pending.elapsedTable.size()));
    for (const QString &elapsed : snapshot.pending.elapsedTable)
        out.text(elapsed);
    out.number(quint32(snapshot.pending.rows.size()));
    for (const ItemSpan &span : snapshot.pending.rows) {
        out.number(span.elapsed);
        out.text(span.view());
    }
    out.raw(endLine);
    // The checksum covers everything written before it, from the version line through the end
    // line.
    out.raw(checksumOf(out.written()));
    return out.take();
}

std::optional<Contents> decode(QByteArrayView bytes)
{
    Contents contents;
    // A version 1 file has no checksum, so the structural checks and the demand that no bytes be
    // left over are all that reject a damaged one.
    if (bytes.startsWith(firstVersionLine)) {
        Reader in(bytes.sliced(firstVersionLine.size()));
        if (!takeSchedule(in, contents.snapshot) || in.left() != 0)
            return std::nullopt;
        return contents;
    }
    // The size check makes sure first() and last() below have enough bytes to work with.
    if (!bytes.startsWith(versionLine) || bytes.size() < versionLine.size() + checksumSize)
        return std::nullopt;
    const QByteArrayView checked = bytes.first(bytes.size() - checksumSize);
    // The digest is compared before any field is parsed, so altered bytes never reach the Reader.
    if (checksumOf(checked) != bytes.last(checksumSize))
        return std::nullopt;
    Reader in(checked.sliced(versionLine.size()));
    std::optional<QString> folder = in.text();
    if (!folder)
        return std::nullopt;
    contents.programFolder = std::move(*folder);
    std::optional<std::optional<FileFingerprint>> fingerprint = takeFingerprint(in);
    if (!fingerprint)
        return std::nullopt;
    contents.fingerprint = *fingerprint;
    // Bytes left over after the end line make the file invalid.
    if (!takeSchedule(in, contents.snapshot) || in.left() != 0)
        return std::nullopt;
    return contents;
}

FileResult<> write(const QString &path, const Contents &contents)
{
    const QByteArray bytes = encode(contents);
    QSaveFile file(path);
    // errno is cleared so that the reason reported comes from this open call and not from an
    // earlier one.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return FileResult<>::failure(FileErrorText::reason(errno, file.errorString()));
    // What the user wrote is nobody else's to read, whatever the folder allows.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // QSaveFile replaces the file at path only on commit, so a failed write leaves the old file in
    // place.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return FileResult<>::failure(FileErrorText::reason(errno, file.errorString()));
    // Whatever follows relies on this file being there after a power cut: the name too.
    FileSystem::syncFolder(QFileInfo(path).absolutePath());
    return FileResult<>::success();
}

Read read(const QString &path)
{
    // The bytes are decoded only after the state folder has judged the file to be trusted.
    StateFolder::Read file = StateFolder::readTrusted(path);
    switch (file.trust) {
    case StateFolder::Trust::Missing:
        return {Found::Missing, {}};
    case StateFolder::Trust::Untrusted:
        return {Found::Untrusted, {}};
    case StateFolder::Trust::Unreadable:
        return {Found::Unreadable, {}};
    case StateFolder::Trust::Trusted:
        break;
    }
    std::optional<Contents> contents = decode(file.bytes);
    // A trusted file that fails to decode is reported as Unreadable, the same as one the folder
    // could not read.
    if (!contents)
        return {Found::Unreadable, {}};
    return {Found::Recovered, std::move(*contents)};
}

namespace {

// True when reading the list file back would keep the text unchanged: it is not empty, has no tab
// or line break, and has no spaces at either end.
bool keptAsItIs(QStringView text)
{
    if (text.isEmpty() || text.contains(u'\t') || text.contains(u'\r') || text.contains(u'\n'))
        return false;
    return TrimItemSpaces(text).size() == text.size();
}

} // namespace

ScheduleSnapshot withListRules(ScheduleSnapshot snapshot)
{
    PendingItemsModel::Copy &pending = snapshot.pending;
    const bool activeKept = keptAsItIs(snapshot.active);
    const bool rowsKept = std::all_of(pending.rows.begin(), pending.rows.end(),
                                      [](const ItemSpan &row) { return keptAsItIs(row.view()); });
    // When everything already meets the rules, the snapshot is returned as it is, with no copying.
    if (activeKept && rowsKept)
        return snapshot;

    // Every item as the file would hold it: (text, its elapsed index); the active item's pieces
    // carry no index.
    constexpr quint32 ofActive = std::numeric_limits<quint32>::max();
    std::vector<std::pair<QString, quint32>> items;
    const auto take = [&items](QStringView text, quint32 elapsed) {
        TextFileCodec::forEachLine(text, [&](QStringView line, bool) {
            QString item = CleanItemText(line.toString());
            if (!item.isEmpty())
                items.emplace_back(std::move(item), elapsed);
        });
    };
    // The active item is taken first, so its first surviving line becomes the active item again.
    take(snapshot.active, ofActive);
    for (const ItemSpan &row : pending.rows)
        take(row.view(), row.elapsed);

    ScheduleSnapshot result;
    result.identity = snapshot.identity;
    result.memo = snapshot.memo;
    result.activeSince = snapshot.activeSince;
    result.activeElapsed = snapshot.activeElapsed;
    result.pending.elapsedTable = pending.elapsedTable;
    std::size_t first = 0;
    if (!items.empty()) {
        // For example, an empty active item with one row " a\nb" whose index is 2 gives active "a"
        // with the elapsed value at table entry 2, and one pending row "b" with index 2.
        result.active = items.front().first;
        result.activeElapsed = items.front().second == ofActive
                                   ? snapshot.activeElapsed
                                   : pending.elapsedTable.at(items.front().second);
        first = 1;
    }
    qsizetype chars = 0;
    for (std::size_t i = first; i < items.size(); ++i)
        chars += items[i].first.size();
    // When nothing is left after the active item, the result has no rows and no block.
    if (chars == 0)
        return result;
    CharBlock block(chars);
    char16_t *cursor = block.data();
    for (std::size_t i = first; i < items.size(); ++i) {
        const QString &text = items[i].first;
        quint32 elapsed = items[i].second;
        // A piece of the former active item becomes a pending one with the active item's value.
        if (elapsed == ofActive) {
            // indexOf returns -1 when the value is missing, which becomes the largest quint32. The
            // value is then added to the table and that new index is used.
            elapsed = quint32(result.pending.elapsedTable.indexOf(snapshot.activeElapsed));
            if (elapsed == quint32(-1)) {
                elapsed = quint32(result.pending.elapsedTable.size());
                result.pending.elapsedTable.append(snapshot.activeElapsed);
            }
        }
        std::copy_n(reinterpret_cast<const char16_t *>(text.utf16()), text.size(), cursor);
        result.pending.rows.push_back({cursor, quint32(text.size()), elapsed, {}});
        cursor += text.size();
    }
    result.pending.blocks.push_back(std::make_shared<CharBlock>(std::move(block)));
    return result;
}

// Only the active item, the pending rows and the memo count; the identity and the elapsed values
// are ignored.
bool isEmpty(const ScheduleSnapshot &snapshot)
{
    return snapshot.active.isEmpty() && snapshot.pending.rows.size() == 0 &&
           snapshot.memo.isEmpty();
}

} // namespace RecoveryFile
