#pragma once

#include <QString>

class CommandContext;

// Deleting the file of the list being edited, as several commands offer to.
namespace ListFileDeletion {

// Asks "リストデータの消去" with the given text at every assist level and on Yes deletes the file
// CurrentListPath names (a bare name lies in the program folder), into the desktop's trash where
// there is one (FileSystem::discard): "ディスクから消去しました。",
// or for a missing file the failure status and, unless the assist level is low, the error box; a
// deletion the system refuses is reported with its reason like any failed file operation.
// Returns whether the user said Yes, whatever became of the file.
bool offerDeletion(CommandContext &context, const QString &question);

} // namespace ListFileDeletion
