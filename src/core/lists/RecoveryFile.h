#pragma once

#include "core/schedule/ScheduleSnapshot.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// What a recovery file holds: a whole schedule, exactly as it was, in a form read back without
// loss whatever the texts contain. A version line, then every text as its length in UTF-16 code
// units and the code units, little-endian: the identity (title, path, caption), the active item,
// its elapsed value and the time it became active, the memo, the table of elapsed values, and
// the pending items, each with its index into that table.
namespace RecoveryFile {

QByteArray encode(const ScheduleSnapshot &snapshot);
// Nothing when the bytes are not such a file, of this version, whole.
std::optional<ScheduleSnapshot> decode(QByteArrayView bytes);

// The snapshot as the whole file at path, which keeps its old bytes until the new ones are
// complete on disk. False when it could not be written.
bool write(const QString &path, const ScheduleSnapshot &snapshot);
// Nothing when the file cannot be read or is no recovery file.
std::optional<ScheduleSnapshot> read(const QString &path);

} // namespace RecoveryFile
