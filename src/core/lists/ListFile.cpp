#include "ListFile.h"

#include "CleanItemText.h"
#include "TextFile.h"
#include "TextFileCodec.h"

namespace {
const QString memoMarker = QStringLiteral("/memo");
const QString lineEnd = QStringLiteral("\r\n");
// Takes a list file's lines one at a time and keeps only what the list holds.
class LineParser
{
public:
    void take(QStringView line)
    {
        if (line == memoMarker) {
            // A marker inside the memo is not memo text: writing puts back exactly one.
            m_inMemo = true;
            return;
        }
        if (!m_inMemo) {
            QString item = line.contains(u'\t') ? CleanItemText(line.toString())
                                                : TrimItemSpaces(line).toString();
            if (item.isEmpty())
                return;
            if (m_seenItem)
                m_data.pending.append(std::move(item));
            else
                m_data.active = std::move(item);
            m_seenItem = true;
        } else if (!line.isEmpty() || m_memoStarted) {
            if (m_memoStarted)
                m_data.memo += lineEnd;
            m_data.memo += line;
            m_memoStarted = true;
        }
    }
    // Room for the items of a text of that many lines, so that the list grows only once.
    void expectLines(qsizetype lines) { m_data.pending.reserve(lines); }
    ListFileData finish() { return std::move(m_data); }

private:
    ListFileData m_data;
    bool m_inMemo = false;
    bool m_seenItem = false;
    bool m_memoStarted = false;
};

} // namespace

namespace ListFile {

QString itemLine(const QString &item)
{
    // An item that reads exactly like the marker would turn the rest of the list into memo on
    // the next reading; one trailing space keeps it an item, and cleaning gives it back unchanged.
    return item == memoMarker ? item + QLatin1Char(' ') : item;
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
    LineParser parser;
    for (const QString &line : lines)
        parser.take(line);
    return parser.finish();
}

ReadResult read(const QString &path)
{
    ReadResult result;
    {
        // The text goes as soon as the items are out of it; no line is kept as a string of its own.
        const TextFile::TextResult file = TextFile::readText(path);
        result.opened = file.opened;
        result.complete = file.complete;
        LineParser parser;
        parser.expectLines(file.text.count(u'\n') + 1);
        TextFileCodec::forEachLine(file.text, [&](QStringView line) { parser.take(line); });
        result.data = parser.finish();
    }
    return result;
}

QString compose(const QString &active, const QStringList &pending, const QString &memo)
{
    const QString cleanActive = CleanItemText(active);
    qsizetype size = cleanActive.size() + 3;
    for (const QString &item : pending)
        size += item.size() + 3;
    if (!memo.isEmpty())
        size += 2 + memoMarker.size() + 2 + memo.size();
    size += 2;

    QString text;
    text.reserve(size);
    text += itemLine(cleanActive);
    text += lineEnd;
    // Pending items were cleaned when they entered the list; they go out as they are.
    for (const QString &item : pending) {
        text += itemLine(item);
        text += lineEnd;
    }
    if (!memo.isEmpty()) {
        text += lineEnd;
        text += memoMarker;
        text += lineEnd;
        text += memo;
    }
    text += lineEnd;
    return text;
}

} // namespace ListFile
