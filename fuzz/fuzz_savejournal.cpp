// The copy of a list's old bytes that the save journal reads at every start, over any bytes:
// reading never fails other than by refusing, and what it accepts is consistent. Then the input
// as old bytes, new bytes and where pieces are cut: every state a rewrite in place passes
// through, in whole blocks, with room reserved or not, is taken for a rewrite cut short (or for
// one of its ends), never for a change made by hand.
#include "FuzzCheck.h"

#include "core/lists/SaveJournal.h"

#include <QDir>

#include <algorithm>

namespace {

using State = SaveJournal::FileState;
constexpr qsizetype block = SaveJournal::Fingerprint::blockSize;

void checkCopy(const QByteArray &input)
{
    const std::optional<SaveJournal::OldBytes> copy = SaveJournal::parse(input);
    if (!copy)
        return;
    FUZZ_CHECK(QDir::isAbsolutePath(copy->target));
    FUZZ_CHECK(copy->newSize >= 0);
    FUZZ_CHECK(copy->firstVersion ||
               qint64(copy->newBlocks.size()) == (copy->newSize + block - 1) / block);
    FUZZ_CHECK(SaveJournal::stateOf(copy->old, *copy) == State::Untouched);
    // Whatever the file holds now, it is judged without a fault.
    SaveJournal::stateOf(input, *copy);
}

// The file after the first written bytes of the new ones reached it: the rest old, and, where
// room was reserved, zeros up to the new length.
QByteArray cutAt(const QByteArray &old, const QByteArray &replacement, qsizetype written,
                 bool reserved)
{
    QByteArray now = replacement.first(written);
    if (written < old.size())
        now += old.sliced(written);
    const qsizetype size = std::max(now.size(), reserved ? replacement.size() : qsizetype(0));
    return now.leftJustified(size, '\0');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = FuzzCheck::bytes(data, size);
    checkCopy(input);

    // Short inputs stand for files of several blocks.
    const FuzzCheck::Halves halves = FuzzCheck::halves(input);
    const qsizetype stretch = input.isEmpty() ? 1 : qsizetype(uchar(input.back()) % 5 + 1);
    const QByteArray old = halves.first.repeated(stretch * 300);
    const QByteArray replacement = halves.second.repeated(stretch * 300);

    SaveJournal::Fingerprint fingerprint;
    const qsizetype cut = replacement.isEmpty() ? 0 : qsizetype(size) % replacement.size();
    fingerprint.add(QByteArrayView(replacement).first(cut));
    fingerprint.add(QByteArrayView(replacement).sliced(cut));
    FUZZ_CHECK(fingerprint.size() == replacement.size());
    SaveJournal::OldBytes copy;
    copy.target = QStringLiteral("/lists/list.txt");
    copy.newSize = replacement.size();
    copy.newBlocks = fingerprint.blockHashes();
    copy.old = old;

    FUZZ_CHECK(SaveJournal::stateOf(old, copy) == State::Untouched);
    FUZZ_CHECK(SaveJournal::stateOf(replacement, copy) ==
               (replacement == old ? State::Untouched : State::Finished));
    for (qsizetype written = 0; written < replacement.size(); written += block) {
        for (const bool reserved : {false, true}) {
            const State state =
                SaveJournal::stateOf(cutAt(old, replacement, written, reserved), copy);
            FUZZ_CHECK(state != State::ChangedSince);
        }
    }
    return 0;
}
