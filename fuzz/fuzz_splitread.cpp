// A long list read in two halves at once, each on its own thread, over files made of any bytes:
// the list comes out as reading the same bytes in one piece gives it, whole, with a fingerprint
// that knows the file as it is. The input's two halves (cut at its first NUL) are each repeated
// to fill one half of a file past the size from which files are read in two.
#include "FuzzCheck.h"
#include "FuzzFolder.h"

#include "core/lists/ListFile.h"
#include "core/lists/TextFile.h"

#include <QFile>

#include <cstdlib>

namespace {

QByteArray filled(const QByteArray &piece, qint64 atLeast)
{
    return piece.isEmpty() ? QByteArray(atLeast, '\n') : piece.repeated(atLeast / piece.size() + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzCheck::Halves halves = FuzzCheck::halves(FuzzCheck::bytes(data, size));
    const qint64 half = TextFile::splitReadMinimum / 2 + 1;
    const QByteArray bytes = filled(halves.first, half) + filled(halves.second, half);
    const QString path = fuzzFolder().filePath(QStringLiteral("long.txt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            std::abort();
    }

    const ListFile::LoadResult read = ListFile::load(path);
    // The same bytes decoded and parsed in one piece, as a short file is read.
    TextFile::CharsResult chars = TextFile::readChars(path);
    FUZZ_CHECK(chars.complete);
    const ListFile::LoadResult whole = ListFile::parseText(std::move(chars.chars), chars.size);
    FUZZ_CHECK(read.opened && read.complete);
    FUZZ_CHECK(read.active == whole.active);
    FUZZ_CHECK(read.pending.spans.size() == whole.pending.spans.size());
    // Compared where they lie: a list of strings for every row would cost more than the reading.
    auto other = whole.pending.spans.begin();
    for (const ItemSpan &row : read.pending.spans)
        FUZZ_CHECK(row.view() == (other++)->view());
    FUZZ_CHECK(read.memo == whole.memo);
    FUZZ_CHECK(read.fingerprint);
    FUZZ_CHECK(read.fingerprint->compareWith(path).change == FileFingerprint::Change::None);
    return 0;
}
