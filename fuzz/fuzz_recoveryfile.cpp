// The recovery file over any bytes: reading never fails other than by refusing, what it accepts
// is written back to the very same bytes (a file of the first version to bytes that read back
// the same), and it restores into a schedule as it was read; the rules of a list file, applied
// to it, leave items that a list file would read back unchanged.
#include "FuzzCheck.h"
#include "FuzzClock.h"

#include "core/recovery/RecoveryFile.h"
#include "core/schedule/CleanItemText.h"
#include "core/schedule/ScheduleList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = FuzzCheck::bytes(data, size);
    std::optional<RecoveryFile::Contents> contents = RecoveryFile::decode(input);
    if (!contents)
        return 0;
    const QByteArray encoded = RecoveryFile::encode(*contents);
    if (contents->programFolder.isEmpty() && !contents->fingerprint &&
        input.startsWith("zumok recovery 1\n")) {
        const std::optional<RecoveryFile::Contents> again = RecoveryFile::decode(encoded);
        FUZZ_CHECK(again && RecoveryFile::encode(*again) == encoded);
    } else {
        FUZZ_CHECK(encoded == input);
    }
    std::optional<ScheduleSnapshot> read = std::move(contents->snapshot);

    const ScheduleSnapshot cleaned = RecoveryFile::withListRules(*read);
    for (const QString &item : cleaned.pending.texts())
        FUZZ_CHECK(!item.isEmpty() && CleanItemText(item) == item && !item.contains(u'\n') &&
                   !item.contains(u'\r'));
    // As in a list read from its file, pending items come only after an active one.
    FUZZ_CHECK(!cleaned.active.isEmpty() || cleaned.pending.rows.size() == 0);
    FUZZ_CHECK(CleanItemText(cleaned.active) == cleaned.active);

    const QStringList texts = read->pending.texts();
    QStringList elapsed;
    for (const ItemSpan &row : read->pending.rows)
        elapsed.append(read->pending.elapsedTable.at(qsizetype(row.elapsed)));
    const ListIdentity identity = read->identity;
    const QString active = read->active;

    static FuzzClock clock(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    ScheduleList schedule(clock);
    schedule.restore(std::move(*read));
    FUZZ_CHECK(schedule.pending()->texts() == texts);
    FUZZ_CHECK(schedule.pending()->elapsedValues() == elapsed);
    FUZZ_CHECK(schedule.identity() == identity);
    FUZZ_CHECK(schedule.active() == active);
    FUZZ_CHECK(schedule.isModified());
    return 0;
}
