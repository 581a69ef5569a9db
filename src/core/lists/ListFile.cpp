#include "core/lists/ListFile.h"

#include "core/lists/TextFile.h"
#include "core/lists/TextFileCodec.h"
#include "core/schedule/CleanItemText.h"
#include "core/schedule/ItemBlock.h"

#include <cstring>

namespace {
const QString memoMarker = QStringLiteral("/memo");
const QString lineEnd = QStringLiteral("\r\n");
// Takes a list file's lines one at a time and keeps only what the list holds: the first item as
// the active one, the later ones in the store, the memo lines after the marker.
template <typename ItemStore> class LineParser
{
public:
    explicit LineParser(ItemStore &store) : m_store(store) {}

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
            if (m_seenItem)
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

private:
    ItemStore &m_store;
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
        m_spans.push_back({target, quint32(item.size()), 0});
        m_used += item.size();
    }
    ItemBlock finish()
    {
        m_chars.shrink(m_used);
        return {std::move(m_chars), std::move(m_spans)};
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

LoadResult parseText(CharBlock text, qsizetype size)
{
    LoadResult result;
    BlockStore store(text);
    LineParser parser(store);
    TextFileCodec::forEachLine(QStringView(text.data(), size),
                               [&](QStringView line, bool hasTab) { parser.take(line, hasTab); });
    result.active = parser.takeActive();
    result.memo = parser.takeMemo();
    result.pending = store.finish();
    return result;
}

LoadResult load(const QString &path)
{
    TextFile::CharsResult file = TextFile::readChars(path);
    LoadResult result = parseText(std::move(file.chars), file.size);
    result.opened = file.opened;
    result.complete = file.complete;
    result.fingerprint = file.fingerprint;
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
