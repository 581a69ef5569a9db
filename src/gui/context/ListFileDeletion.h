#pragma once

#include "core/lists/DiscardOutcome.h"

#include <QString>

class CommandContext;

// Deleting list files, as several commands offer to.
namespace ListFileDeletion {

// Every deletion of a list file goes through here: into the desktop's trash where there is one
// (FileSystem::discard), and the current list's file gone either way is not taken for another
// program's change.
DiscardOutcome discard(CommandContext &context, const QString &path);

// Asks "リストデータの消去" with the given text at every assist level and on Yes deletes the file
// CurrentListPath names (a bare name lies in the program folder) with discard: "{file name}を
// ゴミ箱へ移動しました。" when it went to the trash, "ゴミ箱に移せず、完全に消去しました。" when no
// trash would take it, or for a missing file the failure status and, unless the assist level is
// low, the error box; a deletion the system refuses is reported with its reason like any failed
// file operation. Returns whether the user said Yes, whatever became of the file.
//
// The question cannot promise the trash: whether it takes the file is known only once the file is
// in it (a full disk, a trash on another mount of the same disk), so the questions keep warning
// that a deleted list may be gone for good.
bool offerDeletion(CommandContext &context, const QString &question);

} // namespace ListFileDeletion
