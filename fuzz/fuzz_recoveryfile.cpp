// The recovery file over any bytes: reading never fails other than by refusing, what it accepts
// is written back to the very same bytes, and it restores into a schedule as it was read.
#include "FuzzCheck.h"
#include "FuzzClock.h"

#include "core/lists/RecoveryFile.h"
#include "core/schedule/ScheduleList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = FuzzCheck::bytes(data, size);
    std::optional<ScheduleSnapshot> read = RecoveryFile::decode(input);
    if (!read)
        return 0;
    FUZZ_CHECK(RecoveryFile::encode(*read) == input);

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
