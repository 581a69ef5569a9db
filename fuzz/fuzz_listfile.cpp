// The list file reader: any bytes decode and parse, and a list that has been read and is written
// again reads back the same, wherever code page 932 can hold its text.
#include "FuzzCheck.h"

#include "core/lists/ListFile.h"
#include "core/lists/TextFileCodec.h"
#include "core/schedule/CleanItemText.h"

#include <vector>

namespace {

ListFileData readBack(const QString &composed, bool &encodable)
{
    const TextFileCodec::EncodeResult encoded = TextFileCodec::encode(composed);
    encodable = encoded.ok;
    if (!encodable)
        return {};
    return ListFile::parse(TextFileCodec::decodeLines(encoded.bytes));
}

// Writing stores the code page 932 forms of look-alike characters; those are what come back.
ListFileData asStored(const ListFileData &data)
{
    ListFileData stored;
    stored.active = TextFileCodec::mapLookAlikes(data.active);
    for (const QString &item : data.pending)
        stored.pending.append(TextFileCodec::mapLookAlikes(item));
    stored.memo = TextFileCodec::mapLookAlikes(data.memo);
    return stored;
}

// Long files are decoded piece by piece as they are read: wherever the pieces are cut, a file the
// stream takes for code page 932 reads as the whole does.
void checkPieces(const QByteArray &bytes)
{
    std::vector<char16_t> out(std::size_t(bytes.size()) + 1);
    TextFileCodec::CodePage932Stream stream(out.data());
    const qsizetype first = bytes.isEmpty() ? 0 : uchar(bytes.front()) % (bytes.size() + 1);
    const qsizetype second = first + (bytes.size() - first) / 2;
    stream.feed(QByteArrayView(bytes).sliced(0, first));
    stream.feed(QByteArrayView(bytes).sliced(first, second - first));
    stream.feed(QByteArrayView(bytes).sliced(second));
    const char16_t *const end = stream.finish();
    if (stream.certain())
        FUZZ_CHECK(QStringView(out.data(), end - out.data()) == TextFileCodec::decode(bytes));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkPieces(FuzzCheck::bytes(data, size));
    const QStringList lines = TextFileCodec::decodeLines(FuzzCheck::bytes(data, size));
    for (const QString &line : lines)
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));

    const ListFileData read = ListFile::parse(lines);
    {
        // Opening a list parses its decoded text in place; it must give what the lines give.
        const QByteArray bytes = FuzzCheck::bytes(data, size);
        CharBlock text(TextFileCodec::decodedCapacity(bytes));
        const qsizetype length = TextFileCodec::decodeInto(bytes, text.data());
        const ListFile::LoadResult loaded = ListFile::parseText(std::move(text), length);
        FUZZ_CHECK(loaded.active == read.active);
        FUZZ_CHECK(loaded.pending.texts() == read.pending);
        FUZZ_CHECK(loaded.memo == read.memo);
    }
    // What was read is what the schedule holds: clean items, the first one active.
    FUZZ_CHECK(read.active == CleanItemText(read.active));
    FUZZ_CHECK(!read.active.isEmpty() || read.pending.isEmpty());
    for (const QString &item : read.pending)
        FUZZ_CHECK(!item.isEmpty() && item == CleanItemText(item));
    FUZZ_CHECK(!read.memo.startsWith(QStringLiteral("\r\n")));

    bool encodable = false;
    const ListFileData again =
        readBack(ListFile::compose(read.active, read.pending, read.memo), encodable);
    if (!encodable)
        return 0;
    const ListFileData expected = asStored(read);
    if (again != expected) {
        FuzzCheck::dump("active", expected.active);
        FuzzCheck::dump("read back", again.active);
        FuzzCheck::dump("memo", expected.memo);
        FuzzCheck::dump("read back", again.memo);
        std::fprintf(stderr, "pending %lld, read back %lld\n", qlonglong(expected.pending.size()),
                     qlonglong(again.pending.size()));
    }
    FUZZ_CHECK(again == expected);
    return 0;
}
