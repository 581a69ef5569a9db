// The first lines of a long list, shown while the rest is read, over any file and any number of
// first bytes: they never fail, carry no memo, and are never taken for the whole list. Where the
// file is plain ASCII (no question of its encoding), they are the first items of the whole list.
#include "FuzzCheck.h"
#include "FuzzFolder.h"

#include "core/lists/ListFile.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = FuzzCheck::bytes(data, size);
    const QString path = fuzzFolder().filePath(QStringLiteral("head.txt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(input) != input.size())
            std::abort();
    }
    const qsizetype bytes =
        input.isEmpty() ? 0 : qsizetype(uchar(input.front())) * 3 % (input.size() + 2);

    const ListFile::LoadResult head = ListFile::loadHead(path, bytes);
    FUZZ_CHECK(head.opened);
    FUZZ_CHECK(!head.complete);
    FUZZ_CHECK(head.memo.isEmpty());
    FUZZ_CHECK(!head.fingerprint);

    const bool ascii =
        std::all_of(input.begin(), input.end(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii)
        return 0;
    const ListFile::LoadResult whole = ListFile::load(path);
    FUZZ_CHECK(whole.complete);
    const QStringList headItems = head.pending.texts();
    const QStringList wholeItems = whole.pending.texts();
    if (head.active.isEmpty()) {
        FUZZ_CHECK(headItems.isEmpty());
        return 0;
    }
    FUZZ_CHECK(head.active == whole.active);
    FUZZ_CHECK(headItems.size() <= wholeItems.size());
    FUZZ_CHECK(headItems == wholeItems.first(headItems.size()));
    return 0;
}
