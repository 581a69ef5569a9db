#include "core/lists/AppendMerge.h"

#include "core/lists/ListFile.h"

namespace {
const QString lineEnd = QStringLiteral("\r\n");
const QString memoMarker = QStringLiteral("/memo");
} // namespace

namespace AppendMerge {

Target readTarget(const QStringList &lines)
{
    ListFile::Sections sections = ListFile::split(lines);
    return {std::move(sections.itemLines), std::move(sections.memoLines)};
}

QString compose(const QStringList &items, const QString &memo, const Target &target)
{
    QString text;
    for (const QString &item : items)
        ListFile::appendItemLine(text, item);
    // The target's block ends its line even when it holds no items; the empty lines that leaves
    // before the memo cost nothing, since reading skips blank item lines.
    text += target.items.join(lineEnd);
    text += lineEnd;
    text += lineEnd;
    if (!memo.isEmpty()) {
        text += memoMarker + lineEnd + memo + lineEnd + target.memoLines.join(lineEnd);
    } else if (!target.memoLines.isEmpty()) {
        text += memoMarker + lineEnd + target.memoLines.join(lineEnd);
    }
    text += lineEnd;
    return text;
}

} // namespace AppendMerge
