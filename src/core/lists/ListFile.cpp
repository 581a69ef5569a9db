#include "ListFile.h"

#include "CleanItemText.h"
#include "TextFile.h"

namespace {
const QString memoMarker = QStringLiteral("/memo");
const QString lineEnd = QStringLiteral("\r\n");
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
    const Sections sections = split(lines);
    ListFileData data;
    QStringList items;
    items.reserve(sections.itemLines.size());
    for (const QString &line : sections.itemLines)
        items.append(CleanItemText(line));
    data.memo = sections.memoLines.join(lineEnd);
    if (!items.isEmpty())
        data.active = items.takeFirst();
    data.pending = std::move(items);
    return data;
}

ReadResult read(const QString &path)
{
    const TextFile::ReadResult file = TextFile::readLines(path);
    ReadResult result;
    result.opened = file.opened;
    result.complete = file.complete;
    result.data = parse(file.lines);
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
