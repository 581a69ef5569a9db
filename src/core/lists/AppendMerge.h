#pragma once

#include "core/lists/TextFile.h"
#include "core/schedule/ItemTexts.h"

#include <QString>
#include <QStringList>

// The merge of 追加保存: the current list goes in front of the target list's content, the current
// memo in front of the target's memo.
namespace AppendMerge {

struct Target
{
    // Taken as written (not cleaned); only lines that would clean to nothing are skipped.
    QStringList items;
    QStringList memoLines;
    bool operator==(const Target &) const = default;
};

// The target's lines: "/memo" switches to the memo part and is never kept; empty memo lines are
// dropped until the first non-empty one.
Target readTarget(const QStringList &lines);

// items holds the current list's items in order, the former active item first.
QString compose(const QStringList &items, const QString &memo, const Target &target);
// The same text in pieces, the items read where they lie whenever it is written.
TextFile::Pieces composedPieces(const ItemTexts &items, const QString &memo, const Target &target);

} // namespace AppendMerge
