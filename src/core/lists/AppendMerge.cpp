/*
 * Builds the merged list text. readTarget splits the target's lines into item and memo parts
 * through ListFile. composedPieces returns a function that sends each piece to a put callback in
 * order: current items, the target's items, then the memo block. It stops as soon as one put
 * returns false. compose gathers the same pieces into one string.
 */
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
    // This put never refuses a piece, so text always holds the whole composition.
    composedPieces(items, memo, target)([&text](QStringView piece) {
        text += piece;
        return true;
    });
    return text;
}

TextFile::Pieces composedPieces(const ItemTexts &items, const QString &memo, const Target &target)
{
    return [items, memo, target](const TextFile::Put &put) {
        const auto joined = [&put](const QStringList &lines) {
            for (qsizetype i = 0; i < lines.size(); ++i) {
                // A line end goes between lines, never after the last one, so an empty list writes
                // nothing.
                if ((i > 0 && !put(lineEnd)) || !put(lines.at(i)))
                    return false;
            }
            return true;
        };
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (!ListFile::putItemLine(put, items.at(i)))
                return false;
        }
        // The target's block ends its line even when it holds no items; the empty lines that
        // leaves before the memo cost nothing, since reading skips blank item lines.
        if (!joined(target.items) || !put(lineEnd) || !put(lineEnd))
            return false;
        // A "/memo" line is written only when some memo exists. The current memo comes before the
        // target's. For example, memo "a" with target memo lines ["b"] gives "/memo\r\na\r\nb",
        // then the closing line end.
        if (!memo.isEmpty()) {
            if (!put(memoMarker) || !put(lineEnd) || !put(memo) || !put(lineEnd) ||
                !joined(target.memoLines))
                return false;
        } else if (!target.memoLines.isEmpty()) {
            if (!put(memoMarker) || !put(lineEnd) || !joined(target.memoLines))
                return false;
        }
        return put(lineEnd);
    };
}

} // namespace AppendMerge
