/*
 * Turns a schedule snapshot into the recovery format and back, and writes or reads it as a whole
 * file. encode first sums the exact byte count, so that Writer fills one buffer without growing
 * it; take() asserts that every byte was filled. decode walks the bytes with Reader, whose every
 * read is bounded by the bytes left. It rejects anything short, trailing or inconsistent. The
 * rows' texts all land in one character block, which the snapshot keeps in its blocks.
 */
#include "core/lists/RecoveryFile.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <array>
#include <cstring>

namespace RecoveryFile {

namespace {

constexpr QByteArrayView versionLine = "zumok recovery 1\n";
constexpr QByteArrayView endLine = "end\n";

class Writer
{
public:
    // The buffer starts uninitialized: every byte must be written before take().
    explicit Writer(qsizetype size) : m_bytes(size, Qt::Uninitialized) {}

    // Writes are not bounds-checked; the size computed in encode must cover each of them.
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
    void text(QStringView text)
    {
        // Length in UTF-16 code units, then two bytes per unit: "ab" takes 4 + 4 = 8 bytes, as
        // sizeOf gives.
        number(quint32(text.size()));
        qToLittleEndian<quint16>(text.utf16(), text.size(), m_bytes.data() + m_at);
        m_at += 2 * text.size();
    }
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

    bool raw(QByteArrayView expected)
    {
        // Advances only on a match, so a failed check leaves the position where it was.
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
    // The length of the text that comes next, if the bytes hold all of it.
    std::optional<qsizetype> textLength()
    {
        const std::optional<quint32> length = number();
        // Halving left() bounds the length by the code units that can still follow: with 5 bytes
        // left, at most 2.
        if (!length || qsizetype(*length) > left() / 2)
            return std::nullopt;
        return qsizetype(*length);
    }
    // Relies on a length already checked by textLength(); target must have room for length units.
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
    // encode and decode both go through this one array, so the heads are written and read in the
    // same order. The template serves const and non-const snapshots alike.
    return std::array{&snapshot.identity.title,
                      &snapshot.identity.path,
                      &snapshot.identity.caption,
                      &snapshot.active,
                      &snapshot.activeElapsed,
                      &snapshot.activeSince,
                      &snapshot.memo};
}

} // namespace

QByteArray encode(const ScheduleSnapshot &snapshot)
{
    const auto heads = headsOf(snapshot);
    // The 8 bytes are the two counts, one for the elapsed table and one for the rows.
    qsizetype size = versionLine.size() + endLine.size() + 8;
    for (const QString *head : heads)
        size += Writer::sizeOf(*head);
    for (const QString &elapsed : snapshot.pending.elapsedTable)
        size += Writer::sizeOf(elapsed);
    for (const ItemSpan &span : snapshot.pending.rows)
        size += 4 + Writer::sizeOf(span.view());

    Writer out(size);
    out.raw(versionLine);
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
    return out.take();
}

std::optional<ScheduleSnapshot> decode(QByteArrayView bytes)
{
    Reader in(bytes);
    if (!in.raw(versionLine))
        return std::nullopt;
    ScheduleSnapshot snapshot;
    const auto heads = headsOf(snapshot);
    for (QString *head : heads) {
        std::optional<QString> text = in.text();
        if (!text)
            return std::nullopt;
        *head = std::move(*text);
    }
    const std::optional<quint32> elapsedCount = in.number();
    // Every entry takes four bytes at least: a count beyond that is no file of ours.
    if (!elapsedCount || *elapsedCount > quint32(in.left() / 4))
        return std::nullopt;
    for (quint32 i = 0; i < *elapsedCount; ++i) {
        std::optional<QString> elapsed = in.text();
        if (!elapsed)
            return std::nullopt;
        snapshot.pending.elapsedTable.append(std::move(*elapsed));
    }
    const std::optional<quint32> itemCount = in.number();
    // Each row takes at least 8 bytes: its index and its text length.
    if (!itemCount || *itemCount > quint32(in.left() / 8))
        return std::nullopt;
    // Room for every character the rest of the file could hold; the unused end goes back below.
    CharBlock chars(in.left() / 2);
    char16_t *cursor = chars.data();
    const quint32 tableSize = quint32(snapshot.pending.elapsedTable.size());
    for (quint32 i = 0; i < *itemCount; ++i) {
        const std::optional<quint32> elapsed = in.number();
        // The index must point into the table decoded above; with an empty table every row is
        // rejected.
        if (!elapsed || *elapsed >= tableSize)
            return std::nullopt;
        const std::optional<qsizetype> length = in.textLength();
        if (!length)
            return std::nullopt;
        if (*length > 0)
            in.textInto(cursor, *length);
        // An empty row points at a literal, so it needs no room in the block, which may have no
        // storage at all when nothing is left.
        snapshot.pending.rows.push_back({*length == 0 ? u"" : cursor, quint32(*length), *elapsed});
        cursor += *length;
    }
    // The end line must be the last thing in the bytes; anything after it rejects the whole file.
    if (!in.raw(endLine) || in.left() != 0)
        return std::nullopt;
    // Trimmed to the characters the rows actually use. The rows point into this block, so the
    // snapshot keeps it among its blocks.
    if (chars.data()) {
        chars.shrink(cursor - chars.data());
        snapshot.pending.blocks.push_back(std::make_shared<CharBlock>(std::move(chars)));
    }
    return snapshot;
}

bool write(const QString &path, const ScheduleSnapshot &snapshot)
{
    const QByteArray bytes = encode(snapshot);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // What the user wrote is nobody else's to read, whatever the folder allows.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // When the write comes up short, commit() is never reached and QSaveFile leaves the file at
    // path as it was.
    return file.write(bytes) == bytes.size() && file.commit();
}

std::optional<ScheduleSnapshot> read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // A read error is told apart from an empty file. Empty bytes then fail in decode at the
    // version line.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return decode(bytes);
}

} // namespace RecoveryFile
