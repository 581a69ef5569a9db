#pragma once

#include "core/lists/ListFile.h"

#include <QString>

#include <optional>

class CommandContext;
struct ListIdentity;

// Replacing the schedule with a list file, shared by 開く and the list loader.
namespace ListLoading {

// Reads the whole file before anything of the schedule is touched, so that a file that cannot be
// opened costs nothing: the schedule, identity and elapsed data stay, and the failure is reported
// (false). Otherwise the schedule holds the file's list with fresh elapsed data, the input box is
// empty, the identity is the one given and the status says "リストを開きました。"; a file that
// could not be read to its end is loaded as a list without file (reportIncomplete).
// A file already read (at start-up, on a thread of its own) is taken as it was read.
bool load(CommandContext &context, const QString &path, const ListIdentity &identity,
          std::optional<ListFile::LoadResult> alreadyRead = std::nullopt);

// "リストを最後まで読めませんでした。" with the path, and the identity of a list without file, so
// that 上書き保存 asks for a name instead of overwriting the whole file with a part of it.
void reportIncomplete(CommandContext &context, const QString &path);

} // namespace ListLoading
