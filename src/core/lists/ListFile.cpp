#include "core/lists/ListFile.h"

#include "core/lists/TextFile.h"
#include "core/lists/TextFileCodec.h"
#include "core/schedule/CleanItemText.h"
#include "core/storage/ItemBlock.h"

#include <QFile>

#include <cstring>

namespace {
const QString memoMarker = QStringLiteral("/memo");
const QString lineEnd = QStringLiteral("\r\n");
// Takes a list file's lines one at a time and keeps only what the list holds: the first item as
// the active one, the later ones in the store, the memo lines after the marker.
template <typename ItemStore> class LineParser
{
public:
    // Without firstIsActive every item goes to the store: for the later part of a file read in
    // two, whose first item is active only when the part before it held none.
    explicit LineParser(ItemStore &store, bool firstIsActive = true)
        : m_store(store), m_firstIsActive(firstIsActive)
    {
    }

    void take(QStringView line) { take(line, line.contains(u'\t')); }

    // The same for a line whose tabs the caller has already looked for.
    void take(QStringView line, bool hasTab)
    {
        if (line.size() == memoMarker.size() && line == memoMarker) {
            // A marker inside the memo is not memo text: writing puts back exactly one.
            m_inMemo = true;
            return;
        }
        if (!m_inMemo) {
            QString cleaned;
            QStringView item;
            if (hasTab) {
                cleaned = CleanItemText(line.toString());
                item = cleaned;
            } else {
                item = TrimItemSpaces(line);
            }
            if (item.isEmpty())
                return;
            if (m_seenItem || !m_firstIsActive)
                m_store.append(item);
            else
                m_active = item.toString();
            m_seenItem = true;
        } else if (!line.isEmpty() || m_memoStarted) {
            if (m_memoStarted)
                m_memo += lineEnd;
            m_memo += line;
            m_memoStarted = true;
        }
    }
    QString takeActive() { return std::move(m_active); }
    QString takeMemo() { return std::move(m_memo); }
    bool seenItem() const { return m_seenItem; }
    bool inMemo() const { return m_inMemo; }

private:
    ItemStore &m_store;
    bool m_firstIsActive;
    QString m_active;
    QString m_memo;
    bool m_inMemo = false;
    bool m_seenItem = false;
    bool m_memoStarted = false;
};

struct StringListStore
{
    QStringList items;
    void append(QStringView item) { items.append(item.toString()); }
};

// Keeps the items inside the block the text was decoded into: each one moves down to the end of
// the one before, over the line ends and spaces that are not kept, and the block is cut to fit
// afterwards. An item never lies beyond its own line, so nothing unread is overwritten.
class BlockStore
{
public:
    explicit BlockStore(CharBlock &chars) : m_chars(chars) {}
    void append(QStringView item)
    {
        char16_t *const target = m_chars.data() + m_used;
        std::memmove(target, item.utf16(), std::size_t(item.size()) * sizeof(char16_t));
        m_spans.push_back({target, quint32(item.size()), 0, {}});
        m_used += item.size();
    }
    ItemBlock finish()
    {
        m_chars.shrink(m_used);
        ItemBlock block;
        block.chars = std::move(m_chars);
        block.spans = std::move(m_spans);
        return block;
    }

private:
    CharBlock &m_chars;
    ItemSpans m_spans;
    qsizetype m_used = 0;
};

} // namespace

namespace ListFile {

void appendItemLine(QString &text, QStringView item)
{
    putItemLine(
        [&text](QStringView piece) {
            text += piece;
            return true;
        },
        item);
}

bool putItemLine(const TextFile::Put &put, QStringView item)
{
    // An item that reads exactly like the marker would turn the rest of the list into memo on
    // the next reading; one trailing space keeps it an item, and cleaning gives it back unchanged.
    return put(item) && (item != memoMarker || put(u" ")) && put(lineEnd);
}

Sections split(const QStringList &lines)
{
    Sections sections;
    bool inMemo = false;
    for (const QString &line : lines) {
        if (line == memoMarker) {
            // A marker inside the memo is not memo text: writing puts back exactly one.
            inMemo = true;
            continue;
        }
        if (!inMemo) {
            if (!CleanItemText(line).isEmpty())
                sections.itemLines.append(line);
        } else if (!line.isEmpty() || !sections.memoLines.isEmpty()) {
            sections.memoLines.append(line);
        }
    }
    return sections;
}

ListFileData parse(const QStringList &lines)
{
    StringListStore store;
    LineParser parser(store);
    for (const QString &line : lines)
        parser.take(line);
    return {parser.takeActive(), std::move(store.items), parser.takeMemo()};
}

namespace {

// A text parsed with its items in its own block, and what a part of a file read in two must tell
// the part after it.
struct ParsedPart
{
    LoadResult parsed;
    bool seenItem = false;
    bool endsInMemo = false;
};

// first: the first item is the active one, as for a whole file or its first part.
ParsedPart parsePart(CharBlock text, qsizetype size, bool first)
{
    ParsedPart part;
    BlockStore store(text);
    LineParser parser(store, first);
    TextFileCodec::forEachLine(QStringView(text.data(), size),
                               [&](QStringView line, bool hasTab) { parser.take(line, hasTab); });
    part.seenItem = parser.seenItem();
    part.endsInMemo = parser.inMemo();
    part.parsed.active = parser.takeActive();
    part.parsed.memo = parser.takeMemo();
    part.parsed.pending = store.finish();
    return part;
}

// A long file read in two parts side by side, each parsed as it was read: the same list as read
// in one, or nothing where the two do not simply join (a memo that begins in the first part).
std::optional<LoadResult> loadInTwo(const QString &path)
{
    ParsedPart parts[2];
    const TextFile::SplitRead read =
        TextFile::readCharsInTwo(path, [&parts](int part, CharBlock &&chars, qsizetype size) {
            parts[part] = parsePart(std::move(chars), size, part == 0);
        });
    if (!read.done || parts[0].endsInMemo)
        return std::nullopt;
    LoadResult &first = parts[0].parsed;
    LoadResult &second = parts[1].parsed;
    LoadResult result;
    if (parts[0].seenItem) {
        result.active = std::move(first.active);
    } else if (!second.pending.spans.empty()) {
        result.active = second.pending.spans[0].view().toString();
        second.pending.spans.erase(0);
    }
    result.pending.chars = std::move(first.pending.chars);
    result.pending.moreChars = std::move(second.pending.chars);
    result.pending.spans = std::move(first.pending.spans);
    result.pending.spans.append(std::move(second.pending.spans));
    result.memo = std::move(second.memo);
    result.opened = true;
    result.complete = true;
    result.fingerprint = read.fingerprint;
    return result;
}

} // namespace

LoadResult parseText(CharBlock text, qsizetype size)
{
    return parsePart(std::move(text), size, true).parsed;
}

LoadResult load(const QString &path)
{
    if (std::optional<LoadResult> inTwo = loadInTwo(path))
        return std::move(*inTwo);
    TextFile::CharsResult file = TextFile::readChars(path);
    LoadResult result = parseText(std::move(file.chars), file.size);
    result.opened = file.opened;
    result.complete = file.complete;
    result.fingerprint = file.fingerprint;
    return result;
}

LoadResult loadHead(const QString &path, qsizetype bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray head = file.read(bytes);
    // A line cut short would show as an item the file does not hold.
    if (head.size() == bytes)
        head.truncate(head.lastIndexOf('\n') + 1);
    CharBlock chars(TextFileCodec::decodedCapacity(head));
    const qsizetype size = head.isEmpty() ? 0 : TextFileCodec::decodeInto(head, chars.data());
    LoadResult result = parseText(std::move(chars), size);
    result.memo.clear();
    result.opened = true;
    return result;
}

QString compose(const QString &active, qsizetype count, const ItemAt &item, const QString &memo)
{
    const QString cleanActive = CleanItemText(active);
    qsizetype size = cleanActive.size() + 3;
    for (qsizetype i = 0; i < count; ++i)
        size += item(i).size() + 3;
    if (!memo.isEmpty())
        size += 2 + memoMarker.size() + 2 + memo.size();
    size += 2;

    QString text;
    text.reserve(size);
    composedPieces(active, ItemTexts(count, item), memo)([&text](QStringView piece) {
        text += piece;
        return true;
    });
    return text;
}

TextFile::Pieces composedPieces(const QString &active, const ItemTexts &pending,
                                const QString &memo)
{
    return [cleanActive = CleanItemText(active), pending, memo](const TextFile::Put &put) {
        if (!putItemLine(put, cleanActive))
            return false;
        // Pending items were cleaned when they entered the list; they go out as they are.
        for (qsizetype i = 0; i < pending.size(); ++i) {
            if (!putItemLine(put, pending.at(i)))
                return false;
        }
        if (!memo.isEmpty() && !(put(lineEnd) && put(memoMarker) && put(lineEnd) && put(memo)))
            return false;
        return put(lineEnd);
    };
}

QString compose(const QString &active, const QStringList &pending, const QString &memo)
{
    return compose(
        active, pending.size(), [&](qsizetype i) { return QStringView(pending.at(i)); }, memo);
}

} // namespace ListFile
