// The append-save merge: the current list (the part before the first NUL, read as a list file)
// goes in front of the target file (the part after it). Reading the merged file back gives the
// current items, then the target's items, and the current memo before the target's memo.
#include "FuzzCheck.h"

#include "core/lists/AppendMerge.h"
#include "core/lists/ListFile.h"
#include "core/lists/TextFileCodec.h"
#include "core/schedule/CleanItemText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzCheck::Halves input = FuzzCheck::halves(FuzzCheck::bytes(data, size));
    const ListFileData current = ListFile::parse(TextFileCodec::decodeLines(input.first));
    const AppendMerge::Target target =
        AppendMerge::readTarget(TextFileCodec::decodeLines(input.second));
    for (const QString &item : target.items)
        FUZZ_CHECK(!CleanItemText(item).isEmpty());
    FUZZ_CHECK(target.memoLines.isEmpty() || !target.memoLines.first().isEmpty());

    QStringList items;
    if (!current.active.isEmpty())
        items.append(current.active);
    items += current.pending;
    const QString merged = AppendMerge::compose(items, current.memo, target);

    const TextFileCodec::EncodeResult encoded = TextFileCodec::encode(merged);
    if (!encoded.ok)
        return 0;
    const ListFileData again = ListFile::parse(TextFileCodec::decodeLines(encoded.bytes));

    QStringList expectedItems;
    for (const QString &item : items)
        expectedItems.append(TextFileCodec::mapLookAlikes(item));
    for (const QString &item : target.items)
        expectedItems.append(CleanItemText(TextFileCodec::mapLookAlikes(item)));
    // The current memo ends its line before the target's memo, even when that has no lines.
    const QString targetMemo = target.memoLines.join(QStringLiteral("\r\n"));
    const QString memo = TextFileCodec::mapLookAlikes(
        current.memo.isEmpty() ? targetMemo : current.memo + QStringLiteral("\r\n") + targetMemo);

    QStringList gotItems = again.pending;
    if (!again.active.isEmpty())
        gotItems.prepend(again.active);
    if (gotItems != expectedItems || again.memo != memo) {
        FuzzCheck::dump("merged", merged);
        FuzzCheck::dump("memo expected", memo);
        FuzzCheck::dump("memo read back", again.memo);
    }
    FUZZ_CHECK(gotItems == expectedItems);
    FUZZ_CHECK(again.memo == memo);
    return 0;
}
